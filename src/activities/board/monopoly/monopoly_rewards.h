#pragma once

#include "activities/board/monopoly_data.h"
#include "engine/scene/component.h"

namespace reef {

class Image;
class Text;

/// What a step of the board gave: up to three items, or a bonus on the level's prize.
class MonopolyReward final : public Component {
public:
    static void Describe(Members<MonopolyReward>& m);

    /// Draws an entry's picture and amount; every view of the board game uses it.
    static void GetRewardIcon(const MonoPolyRewardItem& item, Ref<Image> image, Ref<Text> text);

    void InitRewardPanel(const MonopolyRewards& items);
    void InitAddition(float ratio);
    void InitGold(int64_t amount);
    void OnBtnItemInfo(int slot);
    void OnBtnItemInfoClose();
    void OnClickClose();

    ObjectRef additionGo, goldGo, itemGo, item1, item2, item3, infoGo, infoCloseBtn;
    Ref<Text> additionText, goldText, info_title_text, info_content_text;

private:
    void FillSlots();

    MonopolyRewards _items;
};

/// The prize for a finished level, or the grand prize for the last.
class MonopolyFinalReward final : public Component {
public:
    static void Describe(Members<MonopolyFinalReward>& m);

    void Init(bool isFinal, const MonopolyRewards& items);
    void OnBtnGet();
    void OnBtnItemInfo();
    void OnBtnItemInfoClose();
    void OnClickClose();

    ObjectRef ongGo, twoGo, smallTitle, bigTitle, infoGo, infoCloseBtn;
    Ref<Text> oneText, twoText, twoIconText, info_title_text, info_content_text;
    Ref<Image> twoIcon;

private:
    void DrawIcon(const MonoPolyRewardItem& item);
};

}  // namespace reef
