#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "ui/rewards/gift_item.h"

namespace reef {

class Animator;
class GameRewardItem;
class Image;
class Text;

/// The reward popup. It counts down and closes by itself; what did not fit follows in another.
class GameRewardView final : public Component {
public:
    static constexpr size_t kMostItems = 10;

    static void Describe(Members<GameRewardView>& m);

    void ShowReward(const std::vector<MsgGiftItem>& items, const std::optional<MsgArtifactAddition>& bonus = {},
                    bool isPlaySound = true);
    void OnBtnClose();

    Ref<Text> timeText;
    /// Its children "1" to "10" are the cells.
    Ref<Image> bg;
    /// Plays "reward_<number of cells>", and "leave" when the countdown has ended.
    Ref<Animator> ani;
    int countTime = 5;
    /// How long the items fly.
    float recoveryTime = 0.7f;
    /// The bonus line and its text.
    ObjectRef artifactImg;
    Ref<Text> artifactAdd;
    /// Shown from the countdown's first tick.
    ObjectRef mask;
    /// The notice of doubled gold.
    ObjectRef doubelChip;

private:
    void OnStart() override;
    void OnDestroy() override;
    void CountDown();
    void RecoverItems();
    void ShowBonus(const MsgArtifactAddition& bonus);

    std::vector<Ref<GameRewardItem>> itemList;
    /// For the next popup.
    std::vector<MsgGiftItem> giftItemTmp;
    bool closing = false;
};

}  // namespace reef
