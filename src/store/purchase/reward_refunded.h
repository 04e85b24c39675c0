#pragma once

#include <string>
#include <vector>

#include "ui/rewards/countdown_reward_view.h"
#include "ui/rewards/gift_item.h"

namespace reef {

class Image;

/// Opens the popup of rewards that the server handed back. `action` is "conch_return" or "lottery_return".
namespace RewardRefunded {

void ShowReward(const std::vector<MsgGiftItem>& rewards, const std::string& action);
void ShowRewardHorizontal(const std::vector<MsgGiftItem>& rewards, const std::string& action);

}  // namespace RewardRefunded

/// The popup of returned rewards: ten cells at most, a countdown, and a flight to the own seat in a battle. Closing it
/// shows the next page, or the next return that waits; the last one ends the chain of reward popups.
class RewardViewRefunded final : public CountdownRewardView {
public:
    RewardViewRefunded() : CountdownRewardView(true) {}

    /// Orders rewards by item id.
    struct RewardsItemCompairer {
        bool operator()(const MsgGiftItem& x, const MsgGiftItem& y) const { return x._id < y._id; }
    };

    static void Describe(Members<RewardViewRefunded>& m);

    void ShowReward(const std::vector<MsgGiftItem>& rewards, const std::string& action);

    /// The kind of the return, shown twice: plain and glowing.
    Ref<Image> title, title2;

private:
    void ShowNextPage(const std::vector<MsgGiftItem>& items) override;

    std::string _action;
};

}  // namespace reef
