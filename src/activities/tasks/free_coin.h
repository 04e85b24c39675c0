#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/shared.h"
#include "ui/rewards/gift_item.h"

/// The daily free coins: timed coins, a dice throw and a wheel spin.
namespace reef::ActivityFreeCoin {

inline int coinSeconds = 2000;  ///< until the timed coins can be claimed
inline int coinGain = 0;
inline int rouletteCounter = 0;
inline int diceCounter = 0;
inline bool popActivity = false;  ///< the main view is up

// The last claim.
inline int type = 0;      ///< 1 timed coins, 2 dice, 3 wheel
inline int64_t gain = 0;  ///< without `artifactChip`
inline int vipLevel = 0;
inline int64_t vipReward = 0;
inline int64_t baseChip = 0;
inline int factor = 0;
inline Shared<MsgArtifactAddition> msgArtifactAddition;
inline int64_t artifactChip = 0;
inline std::vector<MsgGiftItem> rewards;

/// Makes `rewards` the last claim's gold, and queues its credit.
void SetReward();

}  // namespace reef::ActivityFreeCoin
