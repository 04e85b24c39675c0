#pragma once

#include "config/items.h"
#include "engine/scene/component.h"
#include "ui/rewards/gift_item.h"

namespace reef {

class Image;
class Text;

/// One cell of a reward popup. It holds the item's wallet credit back until it goes away.
class GameRewardItem final : public Component {
public:
    enum class ItemType { gold, diamond, medal, coupon, item };

    static void Describe(Members<GameRewardItem>& m);

    /// Only a normal item can show as doubled.
    void SetItemData(const MsgGiftItem& item, bool isNormalItem = true);
    /// In a battle: money flies to the own seat's wallet, and everything else to its cannon.
    void FlyToSeat(float seconds) const;

    Ref<Image> icon;
    /// The amount below the icon, and optionally over it.
    Ref<Text> num, centerNum;
    /// The orange and the purple highlight.
    ObjectRef lightCheng, lightZi;
    /// Optional.
    ObjectRef doubleImg;

    int64_t count = 0;
    ItemType itemType = ItemType::gold;
    int evtId = MsgGiftItem::kPopupCredits;
    Config::Row<Config::Item> itemInfo;

private:
    void OnDisable() override;
    void ShowDoubled();
    void ShowAmount(int id);
    void ShowIcon(int id);
    void Highlight(int effect);
};

}  // namespace reef
