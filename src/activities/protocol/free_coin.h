#pragma once

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// "game_get_free_coin_info"
struct MsgFreeCoinGetInfo : MsgBase {
    int rouletteCounter = 0, diceCounter = 0;
    int freeCoinCounter = 0;  ///< seconds until the timed coins
    int freeCoinGain = 0;
    static void Describe(Keys<MsgFreeCoinGetInfo>& k);
};

/// "game_get_free_coin_rewards"
struct MsgFreeCoinReward : MsgBase {
    int code = 0;
    int type = 0;  ///< 1 timed coins, 2 dice, 3 wheel
    int vipLevel = 0;
    int factor = 0;  ///< the dice's face or the wheel's multiplier
    int64_t vipReward = 0, baseChip = 0;
    int64_t gain = 0;  ///< all the gold paid
    Shared<MsgArtifactAddition> artifactItem;
    int64_t artifactChip = 0;  ///< the share of `gain` that the bonus item added
    static void Describe(Keys<MsgFreeCoinReward>& k);
};

}  // namespace reef
