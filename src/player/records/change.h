#pragma once

#include "net/record.h"

namespace reef {

/// "chg": a user's new balances. Every value is absolute.
struct MsgChg : MsgBase {
    static constexpr int kUnchanged = -1;

    struct Ud {
        int64_t chip = kUnchanged, diamond = kUnchanged;
        int coupon = kUnchanged;  ///< the medal balance
        int charm = kUnchanged, conch = kUnchanged;
        static void Describe(Keys<Ud>& k);
    };

    struct Gd {
        int exp = kUnchanged, level = kUnchanged;
        static void Describe(Keys<Gd>& k);
    };

    /// Copies a value unless it is `kUnchanged`, and says whether it did.
    template <class T>
    static bool Apply(T value, T& balance) {
        if (value != kUnchanged) balance = value;
        return value != kUnchanged;
    }

    int gameId = 0;
    int64_t userId = 0;
    int fish_catch = -1;
    Shared<Ud> ud;
    Shared<Gd> gd;
    OrderedMap<int, int> itm;  ///< client item id to its new count
    float delay = -1;          ///< seconds to wait before an own change applies

    static void Describe(Keys<MsgChg>& k);
};

}  // namespace reef
