#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/rewards/gift_item.h"

namespace reef {

class Animator;
class GameRewardItem;
class Image;
class Text;

/// Opens the popup of rewards that the server handed back. `action` is "conch_return" or "lottery_return".
namespace RewardRefunded {

void ShowReward(const std::vector<MsgGiftItem>& rewards, const std::string& action);
void ShowRewardHorizontal(const std::vector<MsgGiftItem>& rewards, const std::string& action);

}  // namespace RewardRefunded

/// The popup of returned rewards: ten cells at most, a countdown, and a flight to the own seat in a battle. Closing it
/// shows the next page, or the next return that waits; the last one ends the chain of reward popups.
class RewardViewRefunded final : public Component {
public:
    static constexpr size_t kMostItems = 10;

    /// Orders rewards by item id.
    struct RewardsItemCompairer {
        bool operator()(const MsgGiftItem& x, const MsgGiftItem& y) const { return x._id < y._id; }
    };

    static void Describe(Members<RewardViewRefunded>& m);

    void ShowReward(const std::vector<MsgGiftItem>& rewards, const std::string& action);
    void OnBtnClose();

    Ref<Text> timeText;
    /// Its children "1" to "10" are the cells.
    Ref<Image> bg;
    /// Plays "reward_<number of cells>", and "leave" when the countdown has ended.
    Ref<Animator> ani;
    int countTime = 5;
    float recoveryTime = 0.7f;
    /// The kind of the return, shown twice: plain and glowing.
    Ref<Image> title, title2;
    /// The server's line about the return, and its text.
    ObjectRef artifactImg;
    Ref<Text> artifactAdd;
    ObjectRef mask;

private:
    void OnStart() override;
    void OnDestroy() override;
    void CountDown();
    void RecoverItems();

    std::vector<Ref<GameRewardItem>> itemList;
    std::vector<MsgGiftItem> giftItemTmp;  ///< the next page
    std::string _action;
    bool closing = false;
};

}  // namespace reef
