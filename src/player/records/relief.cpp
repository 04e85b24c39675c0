/*
 * Binds the relief replies to their records and maps their keys to fields. Where key and field
 * share a name the macro does it; the countdown spells out two keys that differ.
 */
#include "player/records/relief.h"

namespace reef {

REEF_REPLY("bkrpt", MsgBankRupt);
// This record has no fields and no Describe of its own; its arrival is the whole message.
REEF_REPLY("fish_benefits_useup", MsgBenefitsUseUp);
REEF_REPLY("fish_benefits_countdown", MsgBenefitsCountDown);
REEF_REPLY("fish_benefits_yesterday_send", MsgBenefitsYesterday);
REEF_REPLY("fish_benefits_get", MsgBenefitsGet);
REEF_REPLY("fish_benefits_timesLeft", MsgBenefitsLeftTime);
REEF_RECORD(MsgComboNbomb);

void MsgBankRupt::Describe(Keys<MsgBankRupt>& k) { REEF_OPTIONAL(seatId); }

void MsgBenefitsCountDown::Describe(Keys<MsgBenefitsCountDown>& k) {
    k.Optional("senconds", REEF_FIELD(cdLeftTime));  // the server's spelling
    // The key and the field differ, so renaming the field leaves the protocol alone.
    k.Optional("sendChips", REEF_FIELD(gainChips));
    REEF_OPTIONAL(leftTimes, userId);
}

void MsgBenefitsYesterday::Describe(Keys<MsgBenefitsYesterday>& k) { REEF_OPTIONAL(userId, chip); }

void MsgBenefitsGet::Describe(Keys<MsgBenefitsGet>& k) { REEF_OPTIONAL(reason, userId, chip); }

void MsgBenefitsLeftTime::Describe(Keys<MsgBenefitsLeftTime>& k) { REEF_OPTIONAL(left); }

void MsgComboNbomb::Describe(Keys<MsgComboNbomb>& k) { REEF_OPTIONAL(code); }

}  // namespace reef
