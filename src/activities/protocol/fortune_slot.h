/*
 * Declares the slot machine's settings and its three replies. The replies inherit action, ids and
 * code from MammonReply and differ in the type of `res`, each declaring its own ResClass.
 */
#pragma once

#include <string>
#include <vector>

#include "net/record.h"
#include "player/named_reward.h"

namespace reef {

/// The settings of the fortune god's slot machine, read from a bare object.
struct MsgMammonInfo : MsgBase {
    int big_slot_rewardid = 0, startTime = 0, endTime = 0;
    std::vector<int> chips;

    static void Describe(Keys<MsgMammonInfo>& k);
};

// Holds what the replies share. A derived Describe hides this one, so it must call
// k.Base<MammonReply>() or these fields keep their defaults.
struct MammonReply : MsgBase {
    std::string action;
    int userId = 0, gameId = 0, code = 0;

    static void Describe(Keys<MammonReply>& k);
};

/// The player's state.
struct MsgMammonGetTotalInfo : MammonReply {
    struct ResClass {
        int left_slot_count = 0, state = 0, charged = 0, left_seconds = 0;

        static void Describe(Keys<ResClass>& k);
    };

    ResClass res;

    static void Describe(Keys<MsgMammonGetTotalInfo>& k);
};

/// One spin.
struct MsgMammonSlotOnce : MammonReply {
    struct ResClass {
        using RewardsClass = MsgGrowUpRewardItemData;

        int rewardId = 0, state = 0;
        std::vector<RewardsClass> rewards;

        static void Describe(Keys<ResClass>& k);
    };

    ResClass res;

    static void Describe(Keys<MsgMammonSlotOnce>& k);
};

/// The recent wins.
struct MsgMammonRecentSlotRecord : MammonReply {
    struct ResClass {
        std::string name;
        int count = 0, seconds = 0;

        static void Describe(Keys<ResClass>& k);
    };

    // A list here, where the other two replies have a single object under the same key.
    std::vector<ResClass> res;

    static void Describe(Keys<MsgMammonRecentSlotRecord>& k);
};

}  // namespace reef
