// The medal shop: the catalogue's medal products, each exchanged for medals that the server counts.

#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/events/store_events.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "player/wallet.h"
#include "store/catalogue/shop_data.h"
#include "store/purchase/buy_rule.h"
#include "ui/notices/message_box.h"
#include "ui/windows/window_base.h"

namespace reef {

/// One product of the shelf.
class MedalShopItem final : public Component {
public:
    static void Describe(Members<MedalShopItem>& m) {
        REEF_FIELDS(MedalShopItem, txtName, imgIcon, txtPrice, price, nameStr, id);
        m.Method("OnBtnBuy", &MedalShopItem::OnBtnBuy);
    }

    // The record is kept whole because OnBtnBuy needs it later; until this call the row has no
    // product and a press on its button does nothing. The labels are filled from the id, name and
    // price, which also stay in the row's fields, and the row's object takes the product id as its
    // name.
    void SetData(const ShopData::Product& item) {
        product = item;
        id = item->productId;
        nameStr = item->name;
        price = std::to_string(item->price);
        Object().SetName(id);
        txtName->SetText(Config::Str(nameStr));
        txtPrice->SetText(price);
        imgIcon->SetSprite(Asset::LoadSprite("atlas_icon", item->icon));
    }

    /// The server alone counts the medals: a shortfall is its answer.
    void OnBtnBuy() {
        if (product) ShopBuy::BuyMedalItem(*product);
    }

    Ref<Text> txtName, txtPrice;
    Ref<Image> imgIcon;
    std::string price, nameStr, id;
    ShopData::Product product;
};

class MedalShop final : public WindowBase {
public:
    static void Describe(Members<MedalShop>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(MedalShop, scrollView, txtMedal, empty);
    }

    ObjectRef scrollView, empty;
    Ref<Text> txtMedal;

private:
    void OnStart() override {
        ShowMedals();
        Fill();
    }

    void OnEnable() override {
        // Three events keep an open window current: a finished exchange, a changed catalogue,
        // which rebuilds the whole shelf, and a changed medal count, which only rewrites the
        // label.
        Hear(Events::EVT_MEDAL_HUANQU_SUCCESS, &MedalShop::OnExchanged);
        Hear(Events::EVT_MEDAL_SHOP_DATA_CHG, &MedalShop::Fill);
        Hear(Events::EVT_MEDAL_INFO_CHG, &MedalShop::ShowMedals);
    }

    void ShowMedals() { txtMedal->SetText(std::to_string(HandlerPlayerProperty::Inst().medal)); }

    void Fill() {
        // The children are copied into a vector first, so that destroying a row cannot disturb the
        // list being walked. The old rows go before the new ones load, so a refill never shows a
        // product twice.
        for (SceneObject* row : std::vector(scrollView->Children().begin(), scrollView->Children().end()))
            DestroyNow(*row);
        for (const ShopData::Product& product : ShopData::medalList) {
            if (const auto row = Asset::LoadPrefab<MedalShopItem>(scrollView, "ui_huanqu_shop", "medal_item"))
                row->SetData(product);
        }
        // An empty catalogue shows the placeholder; a later refill with products hides it again.
        empty->SetActive(ShopData::medalList.empty());
    }

    // The event's first argument is the product id. An id that the catalogue does not know ends
    // the call before any medals are taken off or a message is shown. Otherwise the price comes
    // off the local count first, so that ShowMedals writes the reduced number.
    void OnExchanged(const Args& args) {
        const ShopData::Product product = ShopData::GetProduct(args.String(0));
        if (!product) return;
        HandlerPlayerProperty::Inst().SubStractMedal(product->price);
        ShowMedals();
        MessageBox::Inst()->Show("兑换成功，获得" + Config::Str(product->name));
    }
};

REEF_COMPONENT(MedalShopItem);
REEF_COMPONENT(MedalShop);

}  // namespace reef
