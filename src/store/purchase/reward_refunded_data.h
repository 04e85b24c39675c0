#pragma once

#include <string>
#include <vector>

#include "engine/io/json.h"
#include "ui/rewards/gift_item.h"

/// What the server has handed back from a purchase or a lottery, until the reward popup on the screen has closed.
namespace reef::RewardRefundedData {

inline std::vector<MsgGiftItem> refundedConch, refundedItem;
inline std::string refundedConchDesc, refundedItemDesc;

/// Queues a return in the place of the waiting one of its kind: conches for "conch_return", otherwise items.
void SetRefunded(const std::string& action, const Json& rewards, const std::string& description);
/// The entries of a list of {"name", "count"}, each with its wallet credit queued.
std::vector<MsgGiftItem> GetReward(const Json& rewards);
/// Shows the next waiting return, conches first. False when there is none.
bool CheckRefunded();

}  // namespace reef::RewardRefundedData
