/*
 * Reads a balance change; absent values keep the marker kUnchanged, so that MsgChg::Apply can skip
 * them.
 */
#include "player/records/change.h"

#include "player/reward_readers.h"

namespace reef {

REEF_REPLY("chg", MsgChg);

void MsgChg::Ud::Describe(Keys<Ud>& k) { REEF_OPTIONAL(chip, diamond, coupon, charm, conch); }

void MsgChg::Gd::Describe(Keys<Gd>& k) { REEF_OPTIONAL(exp, level); }

void MsgChg::Describe(Keys<MsgChg>& k) {
    REEF_OPTIONAL(gameId, userId, fish_catch, ud, gd, delay);
    // Item names become the client ids that key the map.
    k.Optional("itm", REEF_FIELD(itm), Rewards::ItemCountsByName);
}

}  // namespace reef
