#include "store/purchase/reward_refunded_data.h"

#include <utility>

#include "engine/base/members.h"
#include "player/reward_readers.h"
#include "ui/rewards/game_reward.h"

namespace reef::RewardRefundedData {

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

bool CheckRefunded() {
    auto& queue = refundedConch.empty() ? refundedItem : refundedConch;
    if (queue.empty()) return false;
    // TODO(store): RewardRefunded's own popup, with the kind "conch_return" or "lottery_return" and its description
    GameReward::ShowReward(std::exchange(queue, {}));
    return true;
}

REEF_EXPOSE(RewardRefundedData, s) { s.Function("CheckRefunded", &CheckRefunded); }

}  // namespace reef::RewardRefundedData
