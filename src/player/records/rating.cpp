/*
 * Binds the rating replies to their records and names the keys that fill them.
 */
#include "player/records/rating.h"

namespace reef {

REEF_REPLY("game_pop_tu_cao", MsgRatingPopup);
REEF_REPLY("game_tu_cao", MsgRatingResult);
REEF_REPLY("game_rate_praise", MsgRatePraise);
// This is an alias of MsgRatePraise, so both registrations share one Describe.
REEF_RECORD(MsgFiveStarPraise);

void MsgRatingPopup::Describe(Keys<MsgRatingPopup>& k) { k.Optional("popType", REEF_FIELD(source)); }

void MsgRatingResult::Describe(Keys<MsgRatingResult>& k) { REEF_OPTIONAL(code, userId); }

void MsgRatePraise::Describe(Keys<MsgRatePraise>& k) { REEF_OPTIONAL(eventName); }

}  // namespace reef
