#pragma once

#include <array>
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

inline constexpr int kRings = 3;
/// The depth of a spin that won the top prize behind the inner ring.
inline constexpr int kTopPrize = 3;

/// The value that the spin landed on; 0 when the offer's lists do not hold it.
int WonBonus();
/// The purchase with the won bonus, before the server's extra gold.
int64_t WonGold();
/// The server's extra gold in whole percent of the win; 0 for an empty win.
int BonusRatio();

/// The turn of each ring, outer first, in degrees anticlockwise, that brings the segment that the spin chose under the
/// pointer. Segment k of a ring lies (k + 1/2) pitches anticlockwise of the pointer at rest; the middle ring turns the
/// other way. Rings short of `step` stop on their arrow; those beyond it on the random segments given.
std::array<float, kRings> DestAngles(int step, int index, std::array<int, kRings> arrows, int turns, int randomMiddle,
                                     int randomInner);

}  // namespace reef::ActivityLuckyWheelModel
