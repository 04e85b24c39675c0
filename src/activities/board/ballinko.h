#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/rewards/gift_item.h"

/// The pinball games, plain and Pro. The server decides each shot; the boards replay it.
namespace reef::Ballinko {

enum class BallinkoType { Normal, Pro };
// The game types.
inline constexpr int kNoGame = -1, kFreeGame = 0, kPaidGame = 1;

inline BallinkoType ballinkoType = BallinkoType::Normal;  ///< which game the last info described
inline bool isSocketReconnect = false;                    ///< resume the Pro game when the link is back
inline std::string ShowBallinkoType;                      ///< the window that the lobby is to open

// The plain game.
inline int gameType = kNoGame;
inline int ballNum = 0;
inline int64_t chipNum = 0;     ///< won so far
inline int64_t rewardChip = 0;  ///< won by the last shot
inline int beginBucket = 0, endBucket = 0;
inline std::vector<int64_t> buckets;  ///< their values, left to right

// The same for the Pro game.
inline int gameTypePro = kNoGame;
inline int ballNumPro = 0;
inline int64_t chipNumPro = 0;
inline int64_t rewardChipPro = 0;
inline int beginBucketPro = 0, endBucketPro = 0;
inline std::vector<int64_t> bucketsPro;

// Buying Pro games.
inline int remain_buy_count = 0;
inline int buyCount = 0;  ///< purchases begun since the window opened
inline int proPrice = 0;  ///< conches
inline std::string proProductId;

// The three gauges.
inline int ballAHit = 0, ballBHit = 0, ballCHit = 0;  ///< as the server last reported them
inline int lastAHit = 0, lastBHit = 0, lastCHit = 0;  ///< as the last replay left them
inline int ballAMaxHit = 0, ballBMaxHit = 0, ballCMaxHit = 0;
inline std::optional<MsgCommonItem> rewardA, rewardB;  ///< what a full gauge gives
inline int rewardC = 0;
inline bool isRewardA = false, isRewardB = false;  ///< the last shot filled the gauge
inline std::vector<MsgCommonItem> itemListA, itemListB;

// The extra balls of the last shot's big prize.
inline std::vector<std::string> ballCPath;  ///< the bytes of their tracks
inline std::vector<int64_t> ballCReward;
inline std::vector<int> ballCStart, ballCEnd;

/// Forgets a finished game, but for its balls, chips and price.
void Release();

}  // namespace reef::Ballinko
