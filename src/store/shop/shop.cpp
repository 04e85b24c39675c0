/*
 * Opens the store and runs its older window with four tabs. Both openers send their data request
 * and then go through `CheckShopVersion`, which settles on a first-charge offer, the newer shop or
 * this window. Here a tab choice ends in `InitScrollView`, which records the tab in `shopType`,
 * repaints the tab buttons and either makes the product rows or loads the gift shelf. Later
 * changes arrive through the listeners set in `OnEnable`. The static `isNeedScrollGift` can be set
 * before a window exists, and loading the gift tab uses it up.
 */
#include "store/shop/shop.h"

#include <array>

#include "activities/chance/lucky_wheel_model.h"
#include "config/texts.h"
#include "core/analytics/bi.h"
#include "core/assets/asset.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/events/store_events.h"
#include "core/utils/number_format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/net_sender.h"
#include "net/requests/store.h"
#include "player/me.h"
#include "player/wallet.h"
#include "store/catalogue/shop_data.h"
#include "store/offers/first_charge.h"
#include "store/offers/shop_gift_data.h"
#include "store/shop/newer_shop.h"
#include "store/shop/shop_gift.h"
#include "store/shop/shop_item.h"
#include "store/shop/vip_bar.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr float kGiftRebuildSeconds = 1;

/// A tab's name, its analytics event and the words of its caption's sprites.
struct TabInfo {
    std::string_view name;
    int report;
    std::string_view caption;
};

// The order is shared with the `buttons` and `captions` arrays in `InitScrollView` and with the
// indices 0 to 3 in the button handlers, so a tab must move in all of them together. The caption
// word is kept apart from the name because they can differ: "conch" has "counting" sprites.
constexpr std::array<TabInfo, 4> kTabs{{{"chip", 120081, "coin"},
                                        {"diamond", 120082, "diamond"},
                                        {"conch", 120083, "counting"},
                                        {"gift", 120084, "gift"}}};

/// The first free package of a period of the newer gift store, while it is not sold out.
bool HasFreeGift(const std::vector<MsgNewGiftStore::Package>& list) {
    for (const auto& package : list) {
        // An empty `value` marks a free package. The first one found decides: if it is sold out
        // the answer is false, even with another free package further down.
        if (package.value.empty()) return !package.soldOut;
    }
    return false;
}

}  // namespace

REEF_COMPONENT(Shop);

void Shop::Describe(Members<Shop>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(Shop, scrollList, scrollContent, giftAnchor, btnGold, btnDiamond, btnConch, btnGift, txtGold,
                txtDiamond, txtConch, txtGift, vipInfo, vipTop, vipSlider, vipCurrent, vipNext, vipNext2, vipProgress,
                vipMissing, luckyWheelIcon, luckyWheelInfo, luckyWheel, empty, conchText, shopType);
    m.Method("OnBtnGold", &Shop::OnBtnGold);
    m.Method("OnBtnDiamond", &Shop::OnBtnDiamond);
    m.Method("OnBtnConch", &Shop::OnBtnConch);
    m.Method("OnBtnGift", &Shop::OnBtnGift);
    m.Method("OnBtnClose", &Shop::OnBtnClose);
    m.Method("OnBtnVip", &Shop::OnBtnVip);
    m.Method("OnBtnLuckyWheel", &Shop::OnBtnLuckyWheel);
}

void Shop::ShowWindow(const std::string& tab, bool showFirstCharge) {
    // The request goes out before the choice of window, so it is sent even when a first-charge
    // offer takes the shop's place.
    NetSender::SendNewShopData();
    CheckShopVersion(tab, showFirstCharge, false);
    NetSender::SendFishMsg("gunbox", "get_products");
}

void Shop::ShowWindowWithScrollGift(const std::string& tab, bool showFirstCharge, bool scrollToCrystal) {
    // Must be set before `CheckShopVersion`, which may select the gift tab at once, and
    // `InitScrollView` reads the flag there.
    isNeedScrollGift = scrollToCrystal;
    NetSender::SendNewShopData();
    CheckShopVersion(tab, showFirstCharge, scrollToCrystal);
}

void Shop::CheckShopVersion(const std::string& tab, bool showFirstCharge, bool scrollToCrystal) {
    // The first match would show its window in place of this shop, and stop.
    if (FirstChargeOffer::ShowInPlaceOfShop(tab, showFirstCharge)) return;
    if (ShopData::isNewStoreOpen) {
        NetSender::RequestNewGiftStoreConfig();
        const auto shop = UIPopup::Load<NewerShop>("ui_shop_newer", "newer_shop", true);
        // With the newer store open, a window that fails to load ends the call; the older shop is
        // not tried instead.
        if (!shop) return;
        // The gift shelf opens on the day's page when it leads to the crystals, else on the month's.
        const NewerShop::ShopType type = NewerShop::TabOf(tab);
        if (type == NewerShop::ShopType::DayGift && !scrollToCrystal) {
            shop->OnBtnTab(static_cast<int>(NewerShop::ShopType::MonthGift));
        } else if (type != NewerShop::ShopType::None) {
            shop->OnBtnTab(static_cast<int>(type), scrollToCrystal);
        }
        return;
    }
    const Ref<Shop> shop = UIPopup::Load<Shop>("ui_shop", "shop", true);
    if (shop) shop->SelectTab(tab);
}

bool Shop::GetDayGiftFree() { return HasFreeGift(ShopData::dayLists); }
bool Shop::GetWeekGiftFree() { return HasFreeGift(ShopData::weekLists); }
bool Shop::GetMonthGiftFree() { return HasFreeGift(ShopData::monthLists); }

void Shop::OnEnable() {
    ShowGiftTab();
    ShowConches();
    Hear(Events::EVT_GET_GIFT_STORE, &Shop::ShowGiftTab);
    Hear(Events::EVT_CONCH_INFO_CHG, &Shop::ShowConches);
    Hear(Events::EVT_SHOP_CHARGE_SUCCESS, &Shop::OnChargeSuccess);
    Hear(Events::EVT_SHOP_CHANGE_TAB, &Shop::OnChangeTab);
    Hear(Events::EVT_SHOP_CLOSE, &Shop::OnBtnClose);
    Hear(Events::LUCKY_WHEEL_STATE_CHG, &Shop::OnLuckyWheelChange);
    // A charge's VIP experience comes with the user record that follows its delivery.
    Hear(Events::EVT_RECR_USER_INFO, &Shop::ShowVip);
    // The event tells of later changes only, so the wheel's present state is applied once here. It
    // comes last because it may close the window.
    OnLuckyWheelChange();
}

/// A purchase made here can bring the wheel's offer, which then takes the shop's place at once.
void Shop::OnLuckyWheelChange() {
    ShowLuckyWheel();
    if (ActivityLuckyWheelModel::activityStep == ActivityLuckyWheelModel::kOffered) {
        UIPopup::Load("ui_lucky_wheel", "lucky_wheel_start", true);
        OnBtnClose();
    }
}

/// The gift shelf is offered once the store has said what is on it.
void Shop::ShowGiftTab() { btnGift->Object().SetActive(ShopGiftData::packages.has_value()); }

void Shop::ShowConches() {
    constexpr int kDigits = 9;
    conchText->SetText(Utils::MoneyFormat(HandlerPlayerProperty::Inst().conch, kDigits));
}

// Goes through the button handlers, so a tab opened by code or by event is reported to analytics
// like a press. An unknown name matches nothing and leaves the window as it is.
void Shop::SelectTab(const std::string& tab) {
    if (tab == "chip") OnBtnGold();
    if (tab == "diamond") OnBtnDiamond();
    if (tab == "conch") OnBtnConch();
    if (tab == "gift") OnBtnGift();
}

void Shop::OnChangeTab(const Args& args) { SelectTab(args.String(0)); }

void Shop::OnBtnGold() {
    BI::Inst().ReportBi(kTabs[0].report);
    InitScrollView("chip");
    DestroyGift();
}

void Shop::OnBtnDiamond() {
    BI::Inst().ReportBi(kTabs[1].report);
    InitScrollView("diamond");
    DestroyGift();
}

void Shop::OnBtnConch() {
    BI::Inst().ReportBi(kTabs[2].report);
    InitScrollView("conch");
    DestroyGift();
}

void Shop::OnBtnGift() {
    BI::Inst().ReportBi(kTabs[3].report);
    // A second press while the shelf stands is reported but changes nothing, which keeps the
    // scroll position.
    if (gift) return;
    InitScrollView("gift");
    // By then the shelf has its answer. It is refilled where it stands: a new view would lose the place that the
    // player has scrolled to, or that the forge asked to lead them to.
    CallAfter(kGiftRebuildSeconds, [this] {
        // The player may have gone to another tab within the second, and then nothing is to be
        // done. If the gift tab is still chosen but its shelf did not load, `Rebuild` tries once
        // more.
        if (shopType != "gift") return;
        if (gift) return gift->Fill();
        Rebuild();
    });
}

void Shop::OnChargeSuccess() {
    // The old shelf has to go first: on the gift tab `InitScrollView` overwrites `gift`, and the
    // earlier shelf would stay on screen with nothing here pointing to it.
    DestroyGift();
    InitScrollView(shopType);
}

void Shop::OnBtnClose() {
    EventCenter::Trigger(Events::MAGIC_UI_REFRESH);
    Destroy(Object());
}

void Shop::OnBtnVip() {
    Destroy(Object());
    UIPopup::Load("ui_lobby", "vip", false);
}

void Shop::OnBtnLuckyWheel() {
    // From another tab the first press only leads to the gold tab; a press made there opens the
    // introduction.
    if (shopType != "chip") return OnBtnGold();
    ShowLuckyWheelIntroduce();
}

void Shop::ShowLuckyWheelIntroduce() { UIPopup::Load("ui_lucky_wheel", "lucky_wheel_info", true); }

void Shop::DestroyGift() {
    if (gift) DestroyNow(gift->Object());
    // `OnBtnGift` takes a set `gift` to mean that the shelf is standing, so it must be cleared for
    // the tab to load again.
    gift = nullptr;
}

void Shop::InitScrollView(const std::string& tab) {
    // Set first, since `ShowLuckyWheel` below reads it to decide on the note.
    shopType = tab;
    const std::array buttons{btnGold, btnDiamond, btnConch, btnGift};
    const std::array captions{txtGold, txtDiamond, txtConch, txtGift};
    for (size_t i = 0; i < kTabs.size(); ++i) {
        const bool selected = kTabs[i].name == tab;
        // With "conch" chosen, its caption becomes "shop_txt_white_counting" while the gold one
        // becomes "shop_txt_blue_coin".
        const std::string caption = (selected ? "shop_txt_white_" : "shop_txt_blue_") + std::string(kTabs[i].caption);
        captions[i]->SetSprite(Asset::LoadSprite("atlas_shop_new", caption));
        captions[i]->SetNativeSize();
        buttons[i]->SetSprite(
            Asset::LoadSprite("atlas_shop_new", selected ? "shop_btn_blue_common" : "shop_btn_blue_press"));
    }
    ShowLuckyWheel();

    // The children are copied into a vector first, so that the loop does not walk a collection
    // that destroying a row may change.
    for (SceneObject* row : std::vector(scrollContent->Children().begin(), scrollContent->Children().end()))
        DestroyNow(*row);
    // The pointer stays null for the gift tab, which has no catalogue list; the steps below rely
    // on that to tell "no list" from "a list without products".
    const auto* list = tab == "chip"      ? &ShopData::chipList
                       : tab == "diamond" ? &ShopData::diamondList
                       : tab == "conch"   ? &ShopData::conchList
                                          : nullptr;
    if (list) {
        for (const ShopData::Product& product : *list) {
            if (const auto item = Asset::LoadPrefab<ShopItem>(scrollContent, "ui_shop", "shop_item"))
                item->SetData(product);
        }
    } else if (tab == "gift") {
        gift = Asset::LoadPrefab<ShopGift>(giftAnchor, "ui_shop", "shop_gift");
        if (gift && isNeedScrollGift) gift->scrollToCrystal = true;
        // Cleared even when the prefab did not load, so the request to scroll serves one opening
        // of the gift tab and does not carry over to the next.
        isNeedScrollGift = false;
    }
    scrollList->SetActive(tab != "gift");
    // The notice needs a list that exists and is empty, so it stays hidden on the gift tab.
    empty->SetActive(list && list->empty());
    NetSender::SendFishMsg("game", "get_privilege_add_ratio_info");
    ShowVip();
}

void Shop::ShowVip() {
    VipBar{vipTop, vipInfo, vipCurrent, vipNext, vipNext2, vipProgress, vipMissing, vipSlider}.Show();
}

/// While the wheel runs its icon stays on every tab and leads back to the gold tab; only its note is the gold tab's.
void Shop::ShowLuckyWheel() {
    const bool open = ActivityLuckyWheelModel::isActivityOpen;
    luckyWheelIcon->SetActive(open);
    luckyWheel->SetActive(open);
    luckyWheelInfo->SetActive(open && shopType == "chip");
}

REEF_EXPOSE(Shop, s) {
    s.Function("ShowWindow", &Shop::ShowWindow);
    s.Function("ShowWindowWithScrollGift", &Shop::ShowWindowWithScrollGift);
    s.Function("GetDayGiftFree", &Shop::GetDayGiftFree);
    s.Function("GetWeekGiftFree", &Shop::GetWeekGiftFree);
    s.Function("GetMonthGiftFree", &Shop::GetMonthGiftFree);
    s.Function("ShowLuckyWheelIntroduce", &Shop::ShowLuckyWheelIntroduce);
    s.Variable("isNeedScrollGift", &Shop::isNeedScrollGift);
}

}  // namespace reef
