#pragma once

#include <cstdint>
#include <vector>

#include "ui/rewards/gift_item.h"

namespace reef {
class Json;
}

/// The timed gifts for a newcomer who stays at a table.
namespace reef::OnlineGiftModel {

inline constexpr int kNoGift = -1;
inline constexpr int kLastGift = -3;

inline int ErrorCode = kNoGift;                 ///< any other code than these two announces a gift
inline int64_t RewardTS = 0;                    ///< when it can be claimed, in the server's Unix seconds
inline std::vector<MsgCommonItem> RewardItems;  ///< what it holds

inline bool HasReward() { return ErrorCode != kNoGift; }
inline bool LastReward() { return ErrorCode == kLastGift; }

void HandleOnlineGiftMessage(const Json& reply);
void SendGetRewardMessage();

}  // namespace reef::OnlineGiftModel
