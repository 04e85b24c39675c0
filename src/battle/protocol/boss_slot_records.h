#pragma once

#include <vector>

#include "net/record.h"

namespace reef {

/// "game_getBossSlotLeftTimes"
struct MsgGetBossSlotLeftTimes : MsgBase {
    int seatId = 0, userId = 0, gameId = 0, leftTimes = 0, code = 0;

    static void Describe(Keys<MsgGetBossSlotLeftTimes>& k);
};

/// "game_getBossSlotRewards": one spin of the boss slot machine.
struct MsgGetBossSlotRewards : MsgBase {
    struct GetBossSlotRewardsRes {
        int leftTimes = 0, rewardId = 0;

        static void Describe(Keys<GetBossSlotRewardsRes>& k);
    };

    int userId = 0, gameId = 0, code = 0;
    GetBossSlotRewardsRes res;
    OrderedMap<int, int> rewards;  ///< item id to count
    bool isArtifact = false;

    static void Describe(Keys<MsgGetBossSlotRewards>& k);
};

/// "game_getBossMutipleSlotRewards": ten spins.
struct MsgGetBossSlotTenRewards : MsgBase {
    int userId = 0, gameId = 0, code = 0;
    int leftTimes = 0;
    std::vector<int> rewardIds, rewardCounts;  ///< side by side
    bool isArtifact = false;

    static void Describe(Keys<MsgGetBossSlotTenRewards>& k);
};

}  // namespace reef
