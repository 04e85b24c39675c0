#pragma once

#include "net/record.h"

namespace reef {

/// "game_pop_tu_cao": the server asks for a rating.
struct MsgRatingPopup : MsgBase {
    int source = 0;  ///< a `Rating::Source`
    static void Describe(Keys<MsgRatingPopup>& k);
};

/// "game_tu_cao": the feedback has arrived.
struct MsgRatingResult : MsgBase {
    int code = 0, userId = 0;
    static void Describe(Keys<MsgRatingResult>& k);
};

/// "game_rate_praise"
struct MsgRatePraise : MsgBase {
    std::string eventName;
    static void Describe(Keys<MsgRatePraise>& k);
};

/// Scripts build it.
using MsgFiveStarPraise = MsgRatePraise;

}  // namespace reef
