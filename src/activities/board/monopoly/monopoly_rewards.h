#pragma once

#include "activities/board/monopoly_data.h"
#include "engine/scene/component.h"

namespace reef {

class Image;
class Text;

/// A panel's bubble that names and describes one of its items, and the cover over the panel that shuts it at a tap.
struct ItemInfoBubble {
    ObjectRef infoGo, infoCloseBtn;
    Ref<Text> info_title_text, info_content_text;

    /// Its fields and "OnBtnItemInfoClose".
    template <class T>
    static void DescribeBubble(Members<T>& m);

    /// Writes the item's name and description into the bubble; false, leaving it as it was, for an unknown item.
    bool Write(int itemId) const;
    /// Writes the two language texts into the bubble.
    void WriteTexts(std::string_view title, std::string_view content) const;
    void Open() const;
    void OnBtnItemInfoClose() const;
};

template <class T>
void ItemInfoBubble::DescribeBubble(Members<T>& m) {
    REEF_FIELDS(T, infoGo, infoCloseBtn, info_title_text, info_content_text);
    m.Method("OnBtnItemInfoClose", &T::OnBtnItemInfoClose);
}

/// What a step of the board gave: up to three items, or a bonus on the level's prize.
class MonopolyReward final : public Component, public ItemInfoBubble {
public:
    static void Describe(Members<MonopolyReward>& m);

    /// Draws an entry's picture and amount; every view of the board game uses it.
    static void GetRewardIcon(const MonoPolyRewardItem& item, Ref<Image> image, Ref<Text> text);

    void InitRewardPanel(const MonopolyRewards& items);
    void InitAddition(float ratio);
    void InitGold(int64_t amount);
    void OnBtnItemInfo(int slot);
    void OnClickClose();

    ObjectRef additionGo, goldGo, itemGo, item1, item2, item3;
    Ref<Text> additionText, goldText;

private:
    void FillSlots();

    MonopolyRewards _items;
};

/// The prize for a finished level, or the grand prize for the last.
class MonopolyFinalReward final : public Component, public ItemInfoBubble {
public:
    static void Describe(Members<MonopolyFinalReward>& m);

    void Init(bool isFinal, const MonopolyRewards& items);
    void OnBtnGet();
    void OnBtnItemInfo();
    void OnClickClose();

    ObjectRef ongGo, twoGo, smallTitle, bigTitle;
    Ref<Text> oneText, twoText, twoIconText;
    Ref<Image> twoIcon;

private:
    void DrawIcon(const MonoPolyRewardItem& item);
};

}  // namespace reef
