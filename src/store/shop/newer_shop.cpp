// The new shop: its six tabs, its gift pages and their packages, its product rows and the free gift's dot.

#include "store/shop/newer_shop.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/protocol/game.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/audio/emitter.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/events/store_events.h"
#include "core/events/task_events.h"
#include "core/utils/number_format.h"
#include "core/utils/server_clock.h"
#include "engine/text/date_time.h"
#include "engine/text/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lobby/header/lobby_state.h"
#include "net/net_sender.h"
#include "net/requests/store.h"
#include "player/me.h"
#include "player/records/catalogue.h"
#include "player/wallet.h"
#include "player/weapon_upgrade.h"
#include "store/catalogue/shop_data.h"
#include "store/offers/cannon_gift_data.h"
#include "store/offers/cannon_gift_views.h"
#include "store/offers/first_charge.h"
#include "store/offers/shop_gift_data.h"
#include "store/shop/shop.h"
#include "store/shop/vip_bar.h"
#include "ui/lists/ui_scroll_view.h"
#include "ui/red_dots/game_notify.h"
#include "ui/red_dots/game_red_dot.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

using Tab = NewerShop::ShopType;
using Packages = std::vector<MsgNewGiftStore::Package>;

// The values of ShopType without None. The captions, buttons and texts are indexed by tab - 1, so
// a further tab needs an entry in each of those arrays as well as a new kLastTab.
constexpr int kFirstTab = 1, kLastTab = 6;
constexpr float kScrollDelay = 0.2f;
/// The daily free package, which leads the day's page wherever it stands.
constexpr std::string_view kDailyFree = "QV28GIFTSTORE12001";
// A free package shows its label alone, at x 0; a priced one shows the value image too, and its
// label stands 39 to the left.
const Vec2 kFreeLabelPlace{0, -84}, kValueLabelPlace{-39, -84};
const Vec2 kSpecialPlace{-3, -1};
const Vec3 kSpecialScale{0.9f, 1, 1};
constexpr float kThemeRestY = -8, kProductThemeRestY = -11;
const Vec2 kThemePlace{-56, -70};
/// The bonus ratio is read to a millionth, so that 0.29 of 100 is 29 and not the 28 of its nearest float.
constexpr double kRatioDigits = 1e6;

/// A tab's caption sprites, and the atlas that holds them.
struct TabCaption {
    std::string_view atlas, selected, unselected;
};

// In the order of ShopType from DayGift on: Chip is 4, so its captions are entry 3.
constexpr std::array<TabCaption, 6> kCaptions{{
    {"atlas_shop_newer", "shop_txt_white_day", "shop_txt_blue_day"},
    {"atlas_shop_newer", "shop_txt_white_week", "shop_txt_blue_week"},
    {"atlas_shop_newer", "shop_txt_white_mont", "shop_txt_blue_month"},
    {"atlas_shop_new", "shop_txt_white_coin", "shop_txt_blue_coin"},
    {"atlas_shop_new", "shop_txt_white_diamond", "shop_txt_blue_diamond"},
    {"atlas_shop_new", "shop_txt_white_counting", "shop_txt_blue_counting"},
}};

}  // namespace

REEF_COMPONENT(NewerShop);
REEF_COMPONENT(NewerGift);
REEF_COMPONENT(NewerShopGiftItem);
REEF_COMPONENT(NewerShopItem);
REEF_COMPONENT(NewerShopClientNotice);

void NewerShop::Describe(Members<NewerShop>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(NewerShop, preIndex, curIndex, anchor, scrollRect, content, empty, btnDayGift, btnWeekGift,
                btnMonthGift, btnGold, btnDiamond, btnCoupon, textDayGift, textWeekGift, textMonthGift, textGold,
                textDiamond, textCoupon, slideVip, textCurVip, textNextVip, textMoreCharge, textVip, vipPro, conchText,
                textHigh, vipInfo);
    // The name is overloaded, so the cast is needed to pick the version with one argument.
    m.Method("OnBtnTab", static_cast<void (NewerShop::*)(int)>(&NewerShop::OnBtnTab));
    m.Method("OnBtnClose", &NewerShop::OnBtnClose);
    m.Method("OnBtnVip", &NewerShop::OnBtnVip);
}

// The window opens at once with the lists already held. When the catalogue arrives later,
// OnMsgStoreConfig raises EVT_SHOP_CHARGE_SUCCESS and OnChargeSuccess rebuilds the tab. The
// request goes out even when the offer is shown in the shop's place.
void NewerShop::ShowWindow(int type, bool isShowPenny) {
    NetSender::SendNewShopData();
    if (isShowPenny && !ShopData::isBuyNewerFirstCharge &&
        !WeaponUpgrade::CheckModuleCondition(FirstChargeOffer::kNewerModule)) {
        UIPopup::Load("ui_shop_newer", "charge", false);
        return;
    }
    // A new window has curIndex 0, so a type of 0 would count as the tab already shown and nothing
    // would be built.
    if (const auto shop = UIPopup::Load<NewerShop>("ui_shop_newer", "newer_shop", true)) shop->OnBtnTab(type);
}

// The name "gift" leads to the day's page; the week and month pages have no name, so
// EVT_SHOP_CHANGE_TAB cannot reach them.
NewerShop::ShopType NewerShop::TabOf(const std::string& name) {
    if (name == "chip") return Tab::Chip;
    if (name == "diamond") return Tab::Diamond;
    if (name == "conch") return Tab::Conch;
    if (name == "gift") return Tab::DayGift;
    return Tab::None;
}

void NewerShop::OnEnable() {
    // The counter is static and outlives the window, so each opening has to start it again from 0.
    shopTick = 0;
    CallEvery(1, 1, &NewerShop::Count);
    ShowConches();
    Hear(Events::EVT_SHOP_CHARGE_SUCCESS, &NewerShop::OnChargeSuccess);
    Hear(Events::EVT_SHOP_CLOSE, &NewerShop::OnChangeClose);
    Hear(Events::EVT_SHOP_CHANGE_TAB, &NewerShop::OnChangeTab);
    Hear(Events::EVT_GUNBOX_END, &NewerShop::OnGunBoxEnd);
    Hear(Events::EVT_CONCH_INFO_CHG, &NewerShop::ShowConches);
    // A charge's VIP experience comes with the user record that follows its delivery.
    Hear(Events::EVT_RECR_USER_INFO, &NewerShop::ShowVip);
}

void NewerShop::OnDisable() {
    WindowBase::OnDisable();
    shopTick = 0;
    CancelCall(&NewerShop::Count);
}

// The close button, the VIP button and EVT_SHOP_CLOSE all end in Destroy, so EVT_UI_CLOSE_SHOP is
// raised here for each of them. CLOSE_SHOP is raised for the close button alone, and
// MAGIC_UI_REFRESH for EVT_SHOP_CLOSE alone.
void NewerShop::OnDestroy() {
    EventCenter::Trigger(Events::EVT_UI_CLOSE_SHOP);
    WindowBase::OnDestroy();
}

void NewerShop::ShowConches() {
    constexpr int kDigits = 9;
    conchText->SetText(Utils::MoneyFormat(HandlerPlayerProperty::Inst().conch, kDigits));
}

void NewerShop::OnBtnTab(int btnIdx, bool scrollToCrystal) {
    // A tap on the tab already shown does nothing. Code that must rebuild the same tab calls
    // InitScrollView directly.
    if (btnIdx == curIndex) return;
    curIndex = btnIdx;
    InitScrollView(btnIdx, scrollToCrystal);
    ShowTabImages(curIndex, true);
    // Going from tab 1 to tab 4, gold is lit first, then preIndex still holds 1 and the day's
    // button is dimmed, and only then does preIndex become 4. Moving that assignment up would
    // leave both buttons lit.
    if (preIndex != curIndex) ShowTabImages(preIndex, false);
    preIndex = curIndex;
}

void NewerShop::ShowTabImages(int tab, bool selected) {
    // Needed on the first tab of a window, when preIndex is still 0 and tab - 1 would index before
    // the arrays.
    if (tab < kFirstTab || tab > kLastTab) return;
    const std::array buttons{btnDayGift, btnWeekGift, btnMonthGift, btnGold, btnDiamond, btnCoupon};
    const std::array captions{textDayGift, textWeekGift, textMonthGift, textGold, textDiamond, textCoupon};
    const TabCaption& caption = kCaptions[tab - 1];
    buttons[tab - 1]->SetSprite(
        Asset::LoadSprite("atlas_shop_new", selected ? "shop_btn_blue_common" : "shop_btn_blue_press"));
    captions[tab - 1]->SetSprite(Asset::LoadSprite(caption.atlas, selected ? caption.selected : caption.unselected));
    captions[tab - 1]->SetNativeSize();
}

void NewerShop::InitScrollView(int type, bool scrollToCrystal) {
    // Kept so that OnChargeSuccess and OnGunBoxEnd can rebuild the same tab without knowing which
    // one it is.
    shopType = type;
    // The children are copied into a vector first, because destroying a row at once changes the
    // list being walked. They go from last to first.
    for (SceneObject* row : std::vector(content->Children().rbegin(), content->Children().rend())) DestroyNow(*row);
    if (gift) DestroyNow(gift->Object());
    // Cleared because a product tab makes no page of its own; the next call would otherwise
    // destroy the old one a second time.
    gift = nullptr;

    const auto tab = static_cast<Tab>(type);
    // Stays null on the gift tabs, which is how the end of this method tells them from a product
    // tab with an empty list.
    const std::vector<ShopData::Product>* products = nullptr;
    if (tab == Tab::DayGift || tab == Tab::WeekGift || tab == Tab::MonthGift) {
        gift = Asset::LoadPrefab<NewerGift>(anchor, "ui_shop_newer", "newer_shop_gift");
        if (gift && tab == Tab::DayGift) gift->InitDailyGift(scrollToCrystal);
        if (gift && tab == Tab::WeekGift) gift->InitWeeklyGift();
        if (gift && tab == Tab::MonthGift) gift->InitMonthGift();
    } else if (tab == Tab::Chip || tab == Tab::Diamond || tab == Tab::Conch) {
        products = tab == Tab::Chip      ? &ShopData::chipList
                   : tab == Tab::Diamond ? &ShopData::diamondList
                                         : &ShopData::conchList;
        for (const ShopData::Product& product : *products) {
            const auto item = Asset::LoadPrefab<NewerShopItem>(content, "ui_shop_newer", "newer_shop_item");
            // A row that fails to load is skipped, and the remaining products are still shown.
            if (!item) continue;
            if (tab == Tab::Chip) item->SetChipItemData(product);
            if (tab == Tab::Diamond) item->SetDiamondItemData(product);
            if (tab == Tab::Conch) item->SetConchItemData(product);
        }
    }
    // On a gift tab both the product list and its empty mark are hidden, as NewerGift brings a
    // scroll view and an empty mark of its own.
    scrollRect->SetActive(products != nullptr);
    empty->SetActive(products && products->empty());
    ShowVip();
}

void NewerShop::ShowVip() {
    // VipBar takes its parts by position, and five in a row are texts, so two swapped by mistake
    // would still compile and show each other's content.
    VipBar{textHigh, vipInfo, textCurVip, textNextVip, textVip, vipPro, textMoreCharge, slideVip}.Show();
}

// Also runs when only the catalogue has been refreshed. It rebuilds whatever tab is open, without
// scrolling to the crystal.
void NewerShop::OnChargeSuccess() {
    if (gift) DestroyNow(gift->Object());
    gift = nullptr;
    InitScrollView(shopType, false);
}

// Goes past OnBtnTab, which would ignore the tab that is already open. The rebuild reads the
// cannon boxes again.
void NewerShop::OnGunBoxEnd() { InitScrollView(shopType, false); }

void NewerShop::OnChangeTab(const Args& args) {
    const Tab tab = TabOf(args.String(0));
    // An unknown name leaves the current tab as it is.
    if (tab != Tab::None) OnBtnTab(static_cast<int>(tab));
}

void NewerShop::OnChangeClose() {
    EventCenter::Trigger(Events::MAGIC_UI_REFRESH);
    Destroy(Object());
}

void NewerShop::OnBtnClose() {
    Destroy(Object());
    EventCenter::Trigger(Events::CLOSE_SHOP);
}

void NewerShop::OnBtnVip() {
    Destroy(Object());
    UIPopup::Load("ui_lobby", "vip", false);
}

void NewerGift::Describe(Members<NewerGift>& m) {
    REEF_FIELDS(NewerGift, scrollView, empty, giftType, countdown, seconds, endTime);
}

void NewerGift::OnStart() {
    // A page is made anew on each switch to a gift tab, so the flag lives outside it, in
    // GameSound; while it is set, later pages stay silent.
    if (Game::isMrxAudioOpen && !GameSound::inst.playGiftSound) {
        GameSound::inst.playGiftSound = true;
        soundHandler = Audio::PlayEffect("maristel_activity_libao");
    }
}

void NewerGift::OnEnable() { Hear(Events::EVT_GET_NEW_GIFT_STORE, &NewerGift::OnNewGiftStore); }

void NewerGift::OnDisable() {
    ListeningComponent::OnDisable();
    // Empty on a page that did not play the sound itself, which is the usual case after the first.
    if (soundHandler) soundHandler->Stop();
    CancelCall(&NewerGift::Tick);
}

void NewerGift::InitDailyGift(bool scrollToCrystal) {
    // OnNewGiftStore reads this back to know which page to refill when new lists arrive.
    giftType = "dailyGift";
    Fill(ShopData::dayLists, true);
    StartCountdown(ShopData::dayLists);
    if (scrollToCrystal) CallAfter(kScrollDelay, &NewerGift::ScrollToCrystal);
}

void NewerGift::InitWeeklyGift() {
    giftType = "weeklyGift";
    Fill(ShopData::weekLists, false);
    StartCountdown(ShopData::weekLists);
}

void NewerGift::InitMonthGift() {
    giftType = "monthlyGift";
    Fill(ShopData::monthLists, false);
    StartCountdown(ShopData::monthLists);
}

/// Each entry takes the next place, so that none hides another: the daily free package first, then on the day's page
/// the month card while it is due and the cannon gift boxes, then the rest.
void NewerGift::Fill(const Packages& lists, bool extraEntries) {
    scrollView->Clear();
    int place = 0;
    // How many packages are already shown. With the free package at the head of three, the month
    // card due and two boxes, the places are: free 0, card 1, boxes 2 and 3, and the other
    // packages 4 and 5.
    size_t next = 0;
    const auto show = [&](const MsgNewGiftStore::Package& package) {
        // The place is used up even when the row cannot be made, so the entries after it keep
        // their positions.
        const ObjectRef item = scrollView->Copy(place++);
        if (const auto row = item ? item->GetComponentInChildren<NewerShopGiftItem>() : nullptr) row->SetData(package);
    };
    if (!lists.empty() && lists.front().prodId == kDailyFree) show(lists[next++]);
    if (extraEntries) {
        // One entry serves both cards: it appears as soon as either of them has no days left.
        if (ShopGiftData::month_card_open &&
            (ShopGiftData::remain_days_big == 0 || ShopGiftData::remain_days_small == 0)) {
            scrollView->Load("ui_shop_newer", "monthcard_gift_item", place++);
        }
        for (const auto& box : CannonGift::GetValidProducts()) {
            const ObjectRef item = scrollView->Load("ui_shop_newer", "cannon_gift_item", place++);
            if (!item) continue;
            item->SetName(box.prodId);  // as the packages are named
            item->GetComponent<CannonGiftItem>()->SetData(box);
        }
    }
    for (; next < lists.size(); ++next) show(lists[next]);
    // Judged by the places and not by the list, since a month card or a cannon box fills the page
    // even when there are no packages.
    empty->SetActive(place == 0);
}

/// A list read before the window opened has aged by the window's seconds.
void NewerGift::StartCountdown(const Packages& lists) {
    // The first package's countdown stands for the whole page. With 3600 seconds in the list and a
    // window open for 10, 3590 remain. An empty list gives 0, which lies in the past and so hides
    // the label below.
    endTime = lists.empty() ? 0 : Utils::GetTimeStamp() + lists.front().countdown - NewerShop::shopTick;
    const int64_t remaining = endTime - Utils::GetTimeStamp();
    if (remaining <= 0) return countdown->Object().SetActive(false);
    // A refill finds the previous timer still running; with two of them, the countdown would lose
    // two seconds each second.
    CancelCall(&NewerGift::Tick);
    seconds = remaining;
    countdown->Object().SetActive(true);
    CallEvery(0, 1, &NewerGift::Tick);
}

void NewerGift::Tick() {
    // The second is taken off before the text is written: 3590 first reads 00:59:49, and the step
    // from 1 to 0 hides the label, so 00:00:00 is not shown.
    if (--seconds > 0) return ShowCountdown();
    countdown->Object().SetActive(false);
    CancelCall(&NewerGift::Tick);
}

void NewerGift::ShowCountdown() {
    // 90000 seconds read as 1 day and 1 hour, with the odd minutes dropped. Exactly one day is not
    // above the limit and reads 24:00:00.
    if (seconds > kSecondsPerDay) {
        return countdown->SetText(
            Format("{0}天{1}小时后礼包刷新", seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour));
    }
    countdown->SetText(Format("{0:D2}:{1:D2}:{2:D2}后礼包刷新", seconds / kSecondsPerHour,
                              seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute));
}

void NewerGift::ScrollToCrystal() { ScrollGiftsToCrystal(scrollView->Object(), scrollView->Object().Size().x); }

void NewerGift::OnNewGiftStore() {
    // The new lists count from now. If the tick kept the 40 seconds of a window open that long,
    // StartCountdown would take them off a fresh countdown. It has to be cleared before the
    // refill.
    NewerShop::shopTick = 0;
    if (giftType == "dailyGift") return InitDailyGift(false);
    if (giftType == "weeklyGift") return InitWeeklyGift();
    // The month's page is what remains after the two tests above, so a fourth kind of page would
    // need a test of its own.
    InitMonthGift();
}

void NewerShopGiftItem::Describe(Members<NewerShopGiftItem>& m) {
    m.Base<ShopGiftItem>();
    REEF_FIELDS(NewerShopGiftItem, nPrice);
    m.Method("SetCountdown", &NewerShopGiftItem::SetCountdown);
}

void NewerShopGiftItem::ShowLabel(const GiftStorePackage& package) {
    // An empty value marks a free package; otherwise the value is the name of a sprite in
    // atlas_shop_newer. The label, its place, the image and the dot all follow from this one test.
    const bool free = package.value.empty();
    priceLabel->SetSprite(
        Asset::LoadSprite(free ? "atlas_gift" : "atlas_shop_newer", free ? "gift_txt_free" : "shop_txt_low"));
    priceLabel->SetNativeSize();
    priceLabel->Object().SetAnchoredPosition(free ? kFreeLabelPlace : kValueLabelPlace);
    valueImage->Object().SetActive(!free);
    if (!free) {
        valueImage->SetSprite(Asset::LoadSprite("atlas_shop_newer", package.value));
        valueImage->SetNativeSize();
    }
    // The dot is the package's own, not a notice's: a red-dot push must not turn it off while it can be claimed.
    redDot->IgnoreNotify();
    redDot->SetDotVisible(free && !package.soldOut);
}

// The deadline is not used: the packages of a page run out together, and NewerGift shows their
// countdown once for the whole page.
void NewerShopGiftItem::ShowDeadline(int) { countdown->Object().SetActive(false); }

void NewerShopGiftItem::ShowSpecial(const ObjectRef& icon) {
    if (const ObjectRef flow = Asset::LoadPrefab(icon, "ui_common", "reward_item_flow")) {
        flow->SetAnchoredPosition(kSpecialPlace);
        flow->SetLocalScale(kSpecialScale);
    }
}

void NewerShopGiftItem::OnBtnItem() {
    // Nothing is paid, so this asks for the gift directly instead of placing an order;
    // OnMsgFreeGift shows the rewards and asks for the shelves again. The test is on the price,
    // while ShowLabel goes by the empty value.
    if (nPrice == 0) {
        EventCenter::Trigger(Events::EVT_CLICK_FREE_GIFT);
        return NetSender::SendFishMsg("game", "gift_store_free_get", {{"productId", prodId}});
    }
    ShopGiftItem::OnBtnItem();
}

void NewerShopItem::Describe(Members<NewerShopItem>& m) {
    m.Base<ShopItem>();
    REEF_FIELDS(NewerShopItem, themeAddition, id);
}

void NewerShopItem::OnEnable() {
    EventCenter::Listen(Events::EVT_SHOP_THEME_ADDITION, this, &NewerShopItem::OnThemeAddition);
}

void NewerShopItem::OnDisable() {
    // Has to name the same event and method as the call in OnEnable. Rows are destroyed whenever
    // the tab is rebuilt, and one still listening would be called after its end.
    EventCenter::Ignore(Events::EVT_SHOP_THEME_ADDITION, this, &NewerShopItem::OnThemeAddition);
}

void NewerShopItem::OnThemeAddition(const Args& args) {
    const auto addition = args.Get<MsgShopThemeAddition>(0);
    // The message covers many products and reaches each row, which picks out its own badge by id.
    // A row without one is left unchanged.
    const auto badge = addition.items.find(id);
    if (badge == addition.items.end()) return;
    themeAddition->Find<Image>("icon")->SetSprite(Asset::LoadSprite("atlas_icon", badge->second.itemIcon));
    themeAddition->Find<Text>("count")->SetText(badge->second.itemCount);
    themeAddition->SetActive(true);
    // The two badges share the row only for gold with a positive addition. In the other cases the
    // theme's badge stands alone, and a bonus shown earlier is hidden.
    if (addition.addition <= 0 || productType != ShopData::ProductType::Chip) return bonus->SetActive(false);
    bonus->SetActive(true);
    themeAddition->SetLocalPosition(kThemePlace);
    TakeBadgeTurns(bonus, themeAddition, kProductThemeRestY);
}

std::string NewerShopItem::GiveText(const ShopData::CommonProduct& shown) const {
    return Utils::FormatNumber(shown.number);
}

// The bonus is cut toward zero, never rounded up.
std::string NewerShopItem::BonusText(const ShopData::CommonProduct& shown) const {
    // The ratio becomes a whole number here, so the rest is exact: 0.15 turns into 150000, and 333
    // times that over a million is 49.95, cut to 49.
    const auto ratio = static_cast<int64_t>(std::llround(shown.addChipRation * kRatioDigits));
    // The product is taken in 128 bits, as at a ratio of 1 a number above about 9.2 trillion would
    // already overflow 64.
    const __int128 bonus = static_cast<__int128>(shown.number) * ratio / static_cast<int64_t>(kRatioDigits);
    return Utils::FormatNumber(static_cast<int64_t>(bonus));
}

void NewerShopClientNotice::Describe(Members<NewerShopClientNotice>& m) {
    REEF_FIELDS(NewerShopClientNotice, giftType, dot);
}

// Heard from start to destroy, so that a button hidden while a list arrives shows the fresh dot when it comes back.
void NewerShopClientNotice::OnStart() {
    // The lists may have arrived before this button existed, so the dot is set once without
    // waiting for an event.
    Refresh();
    EventCenter::Listen(Events::EVT_GET_GIFT_STORE, this, &NewerShopClientNotice::Refresh);
    EventCenter::Listen(Events::EVT_GET_NEW_GIFT_STORE, this, &NewerShopClientNotice::Refresh);
    // Light turns the dot on without looking at the lists; the next Refresh decides afresh and may
    // turn it off.
    EventCenter::Listen(Events::EVT_UPGRADE_SHOW_SHOP_NOTICE, this, &NewerShopClientNotice::Light);
}

void NewerShopClientNotice::OnDestroy() {
    // Each Listen of OnStart has its Ignore here, so that no event reaches a destroyed button.
    EventCenter::Ignore(Events::EVT_GET_GIFT_STORE, this, &NewerShopClientNotice::Refresh);
    EventCenter::Ignore(Events::EVT_GET_NEW_GIFT_STORE, this, &NewerShopClientNotice::Refresh);
    EventCenter::Ignore(Events::EVT_UPGRADE_SHOW_SHOP_NOTICE, this, &NewerShopClientNotice::Light);
}

void NewerShopClientNotice::Refresh() {
    // With the old store, one notice decides for each button and giftType plays no part.
    if (!ShopData::isNewStoreOpen) return dot->SetActive(GameNotify::Inst().GetNotify("gift_store"));
    const bool day = Shop::GetDayGiftFree(), week = Shop::GetWeekGiftFree(), month = Shop::GetMonthGiftFree();
    // If only the day's free package waits, a "dailyGift" button is lit, a "weeklyGift" one is
    // dark, and a button with an unlisted text is lit, as it stands for the three together.
    dot->SetActive(giftType == "dailyGift"    ? day
                   : giftType == "weeklyGift" ? week
                   : giftType == "monthGift"  ? month
                                              : day || week || month);
}

REEF_EXPOSE(NewerShop, s) {
    s.Function("ShowWindow", &NewerShop::ShowWindow);
    s.Variable("shopType", &NewerShop::shopType);
}

}  // namespace reef
