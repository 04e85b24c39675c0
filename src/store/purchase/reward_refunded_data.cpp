/*
 * Holds returned rewards, already credited, until CheckRefunded is called to show them. Conches
 * and items wait in separate lists, each with its own description.
 */
#include "store/purchase/reward_refunded_data.h"

#include <utility>

#include "engine/base/members.h"
#include "player/reward_readers.h"
#include "store/purchase/reward_refunded.h"

namespace reef::RewardRefundedData {

// Any action other than "conch_return" counts as an item return.
void SetRefunded(const std::string& action, const Json& rewards, const std::string& description) {
    const bool isConch = action == "conch_return";
    (isConch ? refundedConch : refundedItem) = GetReward(rewards);
    (isConch ? refundedConchDesc : refundedItemDesc) = description;
}

std::vector<MsgGiftItem> GetReward(const Json& rewards) {
    auto gifts = Rewards::Gifts(rewards);
    Rewards::Credit(gifts);
    return gifts;
}

// Shows one kind for each call, conches first; items wait for the next call.
bool CheckRefunded() {
    const bool conches = !refundedConch.empty();
    auto& queue = conches ? refundedConch : refundedItem;
    if (queue.empty()) return false;
    // The list is emptied before the popup opens, so the same rewards cannot be shown twice.
    RewardRefunded::ShowReward(std::exchange(queue, {}), conches ? "conch_return" : "lottery_return");
    return true;
}

REEF_EXPOSE(RewardRefundedData, s) { s.Function("CheckRefunded", &CheckRefunded); }

}  // namespace reef::RewardRefundedData
