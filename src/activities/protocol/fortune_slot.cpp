/*
 * Binds the slot machine's records to their JSON keys. The three replies first take the shared
 * keys through MammonReply and then their own content from "res", which is required; the settings
 * record stands apart and reads its keys directly.
 */
#include "activities/protocol/fortune_slot.h"

namespace reef {

REEF_RECORD(MsgMammonInfo);
REEF_RECORD(MsgMammonGetTotalInfo);
REEF_RECORD(MsgMammonSlotOnce);
REEF_RECORD(MsgMammonRecentSlotRecord);

void MsgMammonInfo::Describe(Keys<MsgMammonInfo>& k) {
    // The settings come as a bare object, so the keys are looked up at its top.
    k.Root("");
    REEF_OPTIONAL(big_slot_rewardid, startTime, endTime);
    REEF_REQUIRED(chips);
}

void MammonReply::Describe(Keys<MammonReply>& k) { REEF_OPTIONAL(action, userId, gameId, code); }

void MsgMammonGetTotalInfo::ResClass::Describe(Keys<ResClass>& k) {
    REEF_OPTIONAL(left_slot_count, state, charged, left_seconds);
}

void MsgMammonGetTotalInfo::Describe(Keys<MsgMammonGetTotalInfo>& k) {
    k.Base<MammonReply>();
    REEF_REQUIRED(res);
}

void MsgMammonSlotOnce::ResClass::Describe(Keys<ResClass>& k) {
    REEF_OPTIONAL(rewardId, state);
    REEF_REQUIRED(rewards);
}

void MsgMammonSlotOnce::Describe(Keys<MsgMammonSlotOnce>& k) {
    k.Base<MammonReply>();
    REEF_REQUIRED(res);
}

void MsgMammonRecentSlotRecord::ResClass::Describe(Keys<ResClass>& k) { REEF_OPTIONAL(name, count, seconds); }

void MsgMammonRecentSlotRecord::Describe(Keys<MsgMammonRecentSlotRecord>& k) {
    k.Base<MammonReply>();
    REEF_REQUIRED(res);
}

}  // namespace reef
