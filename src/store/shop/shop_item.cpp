/*
 * Shows one catalogue product as a row and starts its purchase. `SetData` keeps the product and
 * its kind; the kind decides which parts of the row are visible and, when it is pressed, which way
 * `OnBtnItem` buys. The amounts are worked out from the product's fields by small text helpers.
 */
#include "store/shop/shop_item.h"

#include <algorithm>
#include <cmath>

#include "activities/chance/lucky_wheel_model.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/utils/number_format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "store/purchase/buy_rule.h"

namespace reef {
namespace {

using Kind = ShopData::ProductType;

constexpr int kGiveDigits = 7, kBonusDigits = 9;
/// The bonus ratio is rounded up at this precision.
constexpr int64_t kRatioScale = 100'000;
const Vec2 kLoneIconPlace{-2, 20};
constexpr float kConchPriceScale = 1.1f;

std::string PriceText(const ShopData::CommonProduct& product) {
    return product.buyType == ShopData::BuyType::ConchExChange ? fmt::format("{}点券", product.price)
                                                               : fmt::format("￥{}", product.price);
}

}  // namespace

REEF_COMPONENT(ShopItem);

void ShopItem::Describe(Members<ShopItem>& m) {
    REEF_FIELDS(ShopItem, price, nameText, giveText, extraText, icon, bonus, luckyWheelPanel);
    m.Method("OnBtnItem", &ShopItem::OnBtnItem);
    m.Method("ShowConch", &ShopItem::ShowConch);
}

void ShopItem::SetData(const ShopData::Product& shown) {
    // A null product is not dereferenced for its type, and the row stays as it was.
    if (shown) SetData(shown, shown->type);
}

void ShopItem::SetData(const ShopData::Product& shown, ShopData::ProductType kind) {
    if (!shown) return;
    product = shown;
    Object().SetName(shown->productId);  // so that a script can find it
    // The layout and the purchase follow `kind`, which the caller may choose to differ from the
    // product's own `type`.
    productType = kind;
    id = shown->productId;
    innerid = shown->innerId;

    price->SetText(PriceText(*shown));
    nameText->SetText(shown->name);
    icon->SetSprite(Asset::LoadSprite("atlas_icon", shown->icon));
    icon->SetNativeSize();
    const bool isGold = productType == Kind::Chip;
    // Gold always shows its extra amount; diamonds do so only while the first purchase is still
    // open.
    const bool showsGift = isGold || (productType == Kind::Diamond && shown->isFirstBuy);
    extraText->Object().SetActive(showsGift);
    giveText->Object().SetActive(showsGift);
    if (showsGift) {
        extraText->SetText(Config::Str(isGold ? "string_zaizengjinbi" : "string_zaizengzuanshi"));
        giveText->SetText(GiveText(*shown));
    } else {
        // Without the extra texts the icon is resized and moved. The other branch does not undo
        // this, so it counts on a freshly loaded row.
        icon->Object().SetLocalScale(1);
        icon->Object().SetLocalPosition(kLoneIconPlace);
    }
    if (productType == Kind::Conch) price->Object().SetLocalScale(kConchPriceScale);

    bonus->SetActive(isGold && shown->addChipRation > 0);
    if (isGold && shown->addChipRation > 0) bonus->Find<Text>("value")->SetText(BonusText(*shown));
    const auto& wheelProducts = ActivityLuckyWheelModel::shopList;
    luckyWheelPanel->SetActive(std::ranges::find(wheelProducts, id) != wheelProducts.end());
}

std::string ShopItem::GiveText(const ShopData::CommonProduct& shown) const {
    return Utils::MoneyFormat(shown.number, kGiveDigits);
}

std::string ShopItem::BonusText(const ShopData::CommonProduct& shown) const {
    // In single precision, as the server computes it; a ratio that floats cannot hold may give one unit more.
    const auto ratio = static_cast<int64_t>(std::ceil(shown.addChipRation * static_cast<float>(kRatioScale)));
    // Multiplying before dividing keeps the fraction: 1000000 at 15001 gives 150010, where
    // dividing first would lose the digits below the scale. `ratio` makes the product 64 bits
    // wide, and the division drops any remainder.
    return Utils::MoneyFormat(shown.number * ratio / kRatioScale, kBonusDigits);
}

void ShopItem::OnBtnItem() {
    if (!product) return;
    // Conches are bought by product id alone; gold and diamonds hand over the whole product to be
    // paid for with conches.
    if (productType == Kind::Conch) return ShopBuy::BuyAtOnce(product->productId);
    ShopBuy::BuyWithConches(*product);
}

void ShopItem::ShowConch() { ShopBuy::ShowConch(); }

}  // namespace reef
