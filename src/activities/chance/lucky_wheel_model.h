#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace reef {
struct MsgGameData;
}

/// The paid spin, offered after a purchase of coins, that raises them by a percentage.
namespace reef::ActivityLuckyWheelModel {

enum Step { kNoOffer, kOffered, kSpun };

inline int activityStep = kNoOffer;
inline bool isActivityOpen = true;
inline std::vector<std::string> shopList;  ///< the products that come with a wheel

// The offer.
inline int64_t purchaseGold = 0;
inline int coupon = 0;  ///< the spin's price in conches
/// The outer, middle and inner rings, then the top prize. Each value is a bonus in percent, or -1 for the arrow
/// inwards.
inline std::vector<std::vector<int>> wheelInfo;
inline int smallReward = 0;       ///< the best of the middle ring
inline int bigReward = 0;         ///< the best of the inner ring
inline int purchaseMultiple = 0;  ///< the top prize

// The result.
inline int resultRound = 0, resultIndex = 0;  ///< into `wheelInfo`
inline int otherAddGold = 0;

void SetGameData(const MsgGameData& game);

}  // namespace reef::ActivityLuckyWheelModel
