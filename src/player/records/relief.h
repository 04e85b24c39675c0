#pragma once

#include "net/record.h"

namespace reef {

/// "bkrpt": a seat has run out of gold.
struct MsgBankRupt : MsgBase {
    int seatId = 0;
    static void Describe(Keys<MsgBankRupt>& k);
};

/// "fish_benefits_useup": no relief is left today.
struct MsgBenefitsUseUp : MsgBase {};

/// "fish_benefits_countdown"
struct MsgBenefitsCountDown : MsgBase {
    int cdLeftTime = 0;  ///< seconds until the relief can be claimed
    int gainChips = 0, leftTimes = 0, userId = 0;
    static void Describe(Keys<MsgBenefitsCountDown>& k);
};

/// "fish_benefits_yesterday_send": relief that was left unclaimed the day before.
struct MsgBenefitsYesterday : MsgBase {
    int userId = 0, chip = 0;
    static void Describe(Keys<MsgBenefitsYesterday>& k);
};

/// "fish_benefits_get"
struct MsgBenefitsGet : MsgBase {
    int reason = 0, userId = 0, chip = 0;
    static void Describe(Keys<MsgBenefitsGet>& k);
};

/// "fish_benefits_timesLeft"
struct MsgBenefitsLeftTime : MsgBase {
    int left = 0;
    static void Describe(Keys<MsgBenefitsLeftTime>& k);
};

/// Scripts build it.
struct MsgComboNbomb : MsgBase {
    int code = 0;
    static void Describe(Keys<MsgComboNbomb>& k);
};

}  // namespace reef
