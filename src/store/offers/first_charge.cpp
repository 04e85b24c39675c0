// The first charge: its three windows, the charge button's choice among them, and the first-charge cannon.

#include "store/offers/first_charge.h"

#include <algorithm>

#include "battle/protocol/game.h"
#include "config/items.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/utils/number_format.h"
#include "core/utils/server_clock.h"
#include "engine/anim/animator.h"
#include "engine/text/strings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lobby/header/lobby_state.h"
#include "net/requests/cannon.h"
#include "player/weapon_upgrade.h"
#include "store/catalogue/shop_data.h"
#include "store/catalogue/store.h"
#include "store/offers/newcomer_gift.h"
#include "store/purchase/buy_rule.h"
#include "store/shop/shop.h"
#include "ui/windows/ui_popup.h"

namespace reef {

namespace FirstChargeOffer {
// A list that is missing or holds fewer than three tiers counts as nothing left, so no offer is
// claimed before it has arrived. Buy counts of 1, 0, 1 give true and 1, 1, 1 give false; a fourth
// tier would not be looked at.
bool NewcomerTiersLeft() {
    const auto& tiers = ShopData::newRechargeGiftInfos;
    if (!tiers || std::ssize(*tiers) < kNewcomerTiers) return false;
    // Stepping three places from begin() is valid only because of the length check above.
    return std::any_of(tiers->begin(), tiers->begin() + kNewcomerTiers,
                       [](const auto& tier) { return tier.buy_count <= 0; });
}

// At the very end time the difference is 0 and the offer is already over: an end of 1000 still
// runs at 999 but not at 1000.
bool NewcomerTiersRunning() { return ShopData::giftEndTime - Utils::GetTimeStamp() > 0 && NewcomerTiersLeft(); }

// An ordinary player's offer closes as soon as isPenny is above 0. A newcomer's stays open until
// the first charge is bought, whatever the gift's end time says, and after that for as long as the
// tiers run.
bool IsOpen() {
    if (!ShopData::isNewerFirstCharge) return ShopData::isPenny <= 0;
    return !ShopData::isBuyNewerFirstCharge || NewcomerTiersRunning();
}

// The newcomer flag is tested first, so pennyType matters only to other players. Here type 1 goes
// straight to the shop and every other type gets the offer's own window.
void ShowFromButton() {
    if (ShopData::isNewerFirstCharge) {
        NewerShopStateManager manager;
        manager.SetState(std::make_shared<NewerFirstChargeBuy>());
        return manager.ShowNextWindow();
    }
    if (ShopData::pennyType == 1) return Shop::ShowWindow("gift", false);
    if (const auto window = UIPopup::Load<FirstChargeCtrl>("ui_first_rechange", "main", true))
        window->SetShopInfo(true, "gift");
}

// True tells the caller that the first charge has taken the shop's place, false that the shop
// itself should open. Unlike the button, which opens a window for any pennyType but 1, this
// accepts only 1 and 2 and leaves the shop to the rest.
bool ShowInPlaceOfShop(const std::string& tab, bool showFirstCharge) {
    Ref<FirstChargeWindow> window;
    if (ShopData::isNewerFirstCharge) {
        // Any one of the three conditions is enough to give the shop back: the caller does not
        // want the offer, it is already bought, or the module check answers true.
        if (!showFirstCharge || ShopData::isBuyNewerFirstCharge || WeaponUpgrade::CheckModuleCondition(kNewerModule))
            return false;
        window = UIPopup::Load<FirstChargeNewer>("ui_shop_newer", "charge", false);
    } else if (!showFirstCharge || Store::isPenny != 0) {
        return false;
    } else if (ShopData::pennyType == 2) {
        window = UIPopup::Load<FirstChargeCtrl>("ui_first_rechange", "main", true);
    } else if (ShopData::pennyType == 1) {
        window = UIPopup::Load<FirstCharge>("ui_shop", "charge", true);
    } else {
        return false;
    }
    // The tab first asked for is handed on, so closing the offer leads to the shelf that the
    // player wanted.
    if (window) window->SetShopInfo(true, tab);
    return true;
}

}  // namespace FirstChargeOffer

REEF_COMPONENT(FirstCharge);
REEF_COMPONENT(BtnCharge);
REEF_COMPONENT(FirstChargeCtrl);
REEF_COMPONENT(FirstChargeNewer);

void FirstChargeWindow::Describe(Members<FirstChargeWindow>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(FirstChargeWindow, ani, pennyStr2, isShowShop, shopType, buyButton, goldCell, goods, itemCells);
    m.Method("OnBtnClose", &FirstChargeWindow::OnBtnClose);
    // OnBtnBuy is virtual, so this one entry also reaches the newcomer's own way of buying.
    m.Method("OnBtnBuy", &FirstChargeWindow::OnBtnBuy);
}

void FirstChargeNewer::Describe(Members<FirstChargeNewer>& m) { m.Base<FirstChargeWindow>(); }

// Only notes the wish; OnBtnClose reads both values later, so calling this after the window has
// loaded is early enough.
void FirstChargeWindow::SetShopInfo(bool showShop, const std::string& tab) {
    isShowShop = showShop;
    shopType = tab;
}

void FirstChargeWindow::OnStart() {
    // The id is fetched once through the virtual Product() and kept, so the buy button orders the
    // same product that the window describes.
    pennyStr2 = Product();
    if (buyButton) buyButton->SetInteractable(!pennyStr2.empty());
    // What the pack holds and costs is the catalogue's, so that another pack is not shown as this one.
    if (const ShopData::Product product = ShopData::GetProduct(pennyStr2)) {
        if (goldCell) {
            // A pack without gold hides the cell instead of showing a zero.
            goldCell->SetActive(product->number > 0);
            goldCell->Find<Text>("count")->SetText(Utils::FormatNumberReward(product->number));
        }
        if (goods) goods->SetText(product->des);
        ShowItems(product->des);
        // The empty Ref gives both arms of the choice the same type, so a window without a buy
        // button simply gets no caption.
        if (const auto caption = buyButton ? buyButton->Object().Find<Text>("Text") : Ref<Text>())
            caption->SetText(PriceText(*product));
    }
    // Must come after the price caption is set, because it overwrites that caption and turns the
    // button off.
    if (ShopData::isPenny > 0) ShowBought();
    if (ani) ani->Play("charge");  // which goes on to "charge_loop"
    // The flag sits on the shared GameSound instance, not on the window, so another first-charge
    // window does not play the sound again while it is set.
    if (Game::isMrxAudioOpen && !GameSound::inst.playFirstChargeSound) {
        GameSound::inst.playFirstChargeSound = true;
        soundHandler = Audio::PlayEffect("maristel_activity_charge");
    }
}

// The method named here is virtual, so the newcomer's window gets its own reaction without
// listening a second time.
void FirstChargeWindow::OnEnable() { Hear(Events::EVT_PENNY_CHARGE_SUCCESS, &FirstChargeWindow::OnChargeSuccess); }

void FirstChargeWindow::OnBtnClose() {
    // The shop's own first-charge check is off, so it opens straight away. The offer goes first, so that the shop is
    // the window on top and the back key reaches it rather than the offer on its way out.
    const bool showShop = isShowShop;
    // Both wishes are copied before CloseWindow, so that nothing after it reads the fields of a
    // closing window.
    const std::string tab = shopType;
    CloseWindow();
    if (showShop) Shop::ShowWindow(tab, false);
}

void FirstChargeWindow::OnChargeSuccess() {
    NetSender::ChangeWeapon(FirstChargeOffer::kCannonSkin);
    ShowBought();
}

// The catalogue sends the pack's items only as its line of goods, "20万金币、锁定×10、狂暴×5、永久财神炮": every
// entry of a known item and a count gets a cell; the gold and the cannon have their own.
void FirstChargeWindow::ShowItems(std::string_view goodsLine) {
    // The times sign takes more than one byte in UTF-8, so the count starts kTimes.size() bytes
    // after it, not one.
    constexpr std::string_view kEntrySeparator = "、", kTimes = "×";
    size_t used = 0;
    for (const std::string& entry : Strings::Split(goodsLine, kEntrySeparator)) {
        // "锁定×10" splits into "锁定" and "10". "20万金币" has no sign and is passed over. The search
        // runs from the end, so a name that holds the sign itself stays whole.
        const size_t times = entry.rfind(kTimes);
        if (times == std::string::npos || used == itemCells.size()) continue;
        const std::string name = entry.substr(0, times), count = entry.substr(times + kTimes.size());
        const int itemId = Config::GetItemIdByName(name);
        if (!itemId || !Strings::TryParseInt(count)) continue;
        // The cell is taken only after every check has passed, so a rejected entry leaves no gap:
        // for the line above, the first cell gets 锁定 and the second 狂暴.
        const ObjectRef& cell = itemCells[used++];
        cell->Find<Image>("icon")->SetSprite(Asset::LoadSprite("atlas_icon", Config::GetItemIcon(itemId)));
        cell->Find<Text>("count")->SetText(std::string(kTimes) + count);
        cell->Find<Text>("caption")->SetText(name);
        cell->SetActive(true);
    }
    // Cells beyond the last usable entry are switched off, or they would show whatever they held
    // before.
    for (size_t rest = used; rest < itemCells.size(); ++rest) itemCells[rest]->SetActive(false);
}

// The pack sells once: the window may stay to show what came with it, but it offers nothing more.
void FirstChargeWindow::ShowBought() {
    if (!buyButton) return;
    buyButton->SetInteractable(false);
    if (const auto caption = buyButton->Object().Find<Text>("Text"))
        caption->SetText(Config::Str("string_first_charge_bought"));
}

std::string FirstChargeWindow::PriceText(const ShopData::CommonProduct& product) const {
    return Config::StrFormat(product.buyType == ShopData::BuyType::ConchExChange ? "string_first_charge_conch_buy"
                                                                                 : "string_first_charge_buy",
                             product.price);
}

std::string FirstChargeNewer::PriceText(const ShopData::CommonProduct&) const {
    return Config::StrFormat("string_first_charge_conch_buy", ShopBuy::kNewerFirstChargePrice);
}

// An empty list gives an empty id, which OnStart turns into a disabled buy button; front() on an
// empty list would be undefined.
std::string FirstChargeWindow::Product() const {
    return ShopData::penneyList.empty() ? std::string() : ShopData::penneyList.front()->productId;
}

void FirstChargeWindow::OnBtnBuy() { ShopBuy::BuyAtOnce(pennyStr2); }

void FirstChargeNewer::OnBtnBuy() { ShopBuy::BuyNewerFirstCharge(pennyStr2, {this, &FirstChargeNewer::CloseWindow}); }

// The cannon request and the new caption go first, while the window is still open.
void FirstChargeNewer::OnChargeSuccess() {
    FirstChargeWindow::OnChargeSuccess();
    CloseWindow();
}

void BtnCharge::Describe(Members<BtnCharge>& m) {
    REEF_FIELDS(BtnCharge, btnCharge, animator, btnImg);
    m.Method("OnBtnCharge", &BtnCharge::OnBtnCharge);
}

void BtnCharge::OnStart() {
    // Listening also covers a purchase made while the button is showing; OnDestroy must name the
    // same event, object and method to undo it.
    EventCenter::Listen(Events::EVT_PENNY_CHARGE_SUCCESS, this, &BtnCharge::ShowSprite);
    ShowSprite();
}

void BtnCharge::OnDestroy() { EventCenter::Ignore(Events::EVT_PENNY_CHARGE_SUCCESS, this, &BtnCharge::ShowSprite); }

void BtnCharge::OnBtnCharge() { FirstChargeOffer::ShowFromButton(); }

// The newcomer flag outranks pennyType here as in ShowFromButton. Once the newcomer's first charge
// is bought the picture turns into the gift pack, as only the tiers are left to sell.
void BtnCharge::ShowSprite() {
    std::string_view sprite = "lobby_icon_first_recharge";
    if (ShopData::isNewerFirstCharge) {
        sprite = ShopData::isBuyNewerFirstCharge ? "lobby_icon_gift_pack" : "lobby_icon_charge";
    } else if (ShopData::pennyType == 1) {
        sprite = "lobby_icon_charge";
    }
    btnImg->SetSprite(Asset::LoadSprite("atlas_lobby", sprite));
}

}  // namespace reef
