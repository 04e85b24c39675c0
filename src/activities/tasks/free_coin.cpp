/*
 * Turns the last claim into a reward list; `gain` and `artifactChip` must be set before
 * `SetReward` reads them.
 */
#include "activities/tasks/free_coin.h"

#include "config/item_id.h"
#include "engine/base/checked.h"
#include "engine/base/expose.h"

namespace reef::ActivityFreeCoin {

// Replaces the old list: 500 and 50 give one entry of 550.
void SetReward() { rewards = {MsgGiftItem(ItemId::kGold, CheckedSum(gain, artifactChip))}; }

REEF_EXPOSE(ActivityFreeCoin, s) {
    REEF_VARIABLES(coinSeconds, coinGain, rouletteCounter, diceCounter, popActivity, type, gain, vipLevel, vipReward,
                   baseChip, factor, msgArtifactAddition, artifactChip, rewards);
}

}  // namespace reef::ActivityFreeCoin
