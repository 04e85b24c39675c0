#pragma once

#include "engine/scene/component.h"
#include "store/catalogue/shop_data.h"

namespace reef {

class Image;
class Text;

/// One product on a shelf of the shop: gold, diamonds or a pack of conches.
class ShopItem : public Component {
public:
    static void Describe(Members<ShopItem>& m);

    void SetData(const ShopData::Product& shown);
    /// Shown as a product of the shelf's kind, whatever its own type says.
    void SetData(const ShopData::Product& shown, ShopData::ProductType kind);
    void OnBtnItem();
    void ShowConch();

    Ref<Text> price, nameText, giveText, extraText;
    Ref<Image> icon;
    ObjectRef bonus, luckyWheelPanel;
    ShopData::Product product;
    ShopData::ProductType productType = ShopData::ProductType::Chip;
    std::string id;
    int innerid = 0;

protected:
    /// The amount under the picture, and the gold bonus on its badge.
    virtual std::string GiveText(const ShopData::CommonProduct& shown) const;
    virtual std::string BonusText(const ShopData::CommonProduct& shown) const;
};

}  // namespace reef
