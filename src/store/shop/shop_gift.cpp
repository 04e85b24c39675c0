/*
 * Fills the older gift shelf with one row for each package and runs those rows: contents, price,
 * countdown, badges and purchase. `ShopGift` asks for the shelf when it starts, draws what
 * `ShopGiftData::packages` already holds, and draws again when the store's event arrives. Each
 * fill replaces the rows, and `SetData` gives a new row its package, of which it keeps a copy for
 * the later purchase. Theme badges come separately by event and are matched to rows by `prodId`.
 * The free functions take their lists and badges as arguments and need no shelf object.
 */
#include "store/shop/shop_gift.h"

#include <algorithm>

#include "battle/protocol/game.h"
#include "config/texts.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/audio/emitter.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/utils/number_format.h"
#include "engine/anim/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lobby/header/lobby_state.h"
#include "net/net_sender.h"
#include "player/records/catalogue.h"
#include "store/catalogue/shop_data.h"
#include "store/offers/shop_gift_data.h"
#include "store/purchase/buy_rule.h"
#include "ui/notices/message_box.h"
#include "ui/red_dots/game_red_dot.h"

namespace reef {
namespace {

// Compared whole with a package's `desc`, so a package described in any other words is not found.
constexpr std::string_view kCrystalPackage = "锻造水晶";
constexpr std::string_view kHighlighted = "QV28GIFTSTORE12209";
constexpr float kItemWidth = 218, kViewWidth = 840;
constexpr float kScrollDelay = 0.2f, kRedDotDelay = 0.1f;
constexpr int kBonusDigits = 7;

/// The limits that the title tells the purchases left of; the others leave it as it is.
struct LimitTitle {
    std::string_view type, key;
    bool newShelvesOnly;
};
// `type` is matched against a package's `limit_type`. The last column holds back the weekly and
// monthly wording unless the row has `newShelves` set.
constexpr LimitTitle kLimitTitles[] = {{"life", "string_zhongshenxiangouXci", false},
                                       {"perDay", "string_meirixiangouXci", false},
                                       {"perWeek", "string_meizhouxiangouXci", true},
                                       {"perMonth", "string_meiyuexiangouXci", true}};
constexpr int kSecondsPerHour = 3600, kSecondsPerMinute = 60;
/// A package worth exactly this many conches is priced in money.
constexpr int kOneYuan = 10;

const Vec2 kFreeLabelPlace{0, -78}, kValueLabelPlace{-68, -78};
const Vec2 kThemePlace{-56, -70};
constexpr float kSlotSpread2 = 30, kSlotSpread3 = 60;

}  // namespace

void ShopGiftItem::ShowSlot(const ObjectRef& slot, const GiftStorePackage::Item& item) {
    slot->SetActive(true);
    slot->Find<Image>("icon")->SetSprite(Asset::LoadSprite("atlas_icon", item.icon));
    slot->Find<Text>("count")->SetText(item.count);
    // The base class does nothing for a special item; a derived row can override `ShowSpecial` to
    // decorate the icon.
    if (item.special) ShowSpecial(slot->Find("icon"));
}

void TakeBadgeTurns(const ObjectRef& bonus, const ObjectRef& theme, float themeRestY) {
    // The sequences below loop without end, so earlier ones are stopped first; otherwise a second
    // call would leave two of them moving the same badge.
    Tweens::Kill(bonus);
    Tweens::Kill(theme);
    // Both loops last 5 seconds, which keeps them in step. From 2 to 2.5 s the bonus rises to 60
    // while the theme comes up to its rest; the bonus then jumps to -50 and waits, and from 4.5 to
    // 5 s it returns to 11 while the theme leaves towards 50.
    Tweens::Sequence(bonus)
        .AppendInterval(2)
        .Append(Tweens::LocalMove(bonus, {0, 60, 0}, 0.5f))
        .Append(Tweens::LocalMove(bonus, {0, -50, 0}, 0))
        .AppendInterval(2)
        .Append(Tweens::LocalMove(bonus, {0, 11, 0}, 0.5f))
        .Loops(-1);
    Tweens::Sequence(theme)
        .Append(Tweens::LocalMove(theme, {kThemePlace, 0}, 0))
        .AppendInterval(2)
        .Append(Tweens::LocalMove(theme, {kThemePlace.x, themeRestY, 0}, 0.5f))
        .AppendInterval(2)
        .Append(Tweens::LocalMove(theme, {kThemePlace.x, 50, 0}, 0.5f))
        .Loops(-1);
}

REEF_COMPONENT(ShopGift);
REEF_COMPONENT(ShopGiftItem);

void ShopGift::Describe(Members<ShopGift>& m) { REEF_FIELDS(ShopGift, scrollView, scrollToCrystal); }

void ShopGift::OnStart() {
    NetSender::SendFishMsg("game", "get_gift_store_shelves");
    // Draws the packages already held without waiting for the reply; the reply fills the shelf
    // again through the listener.
    Fill();
    if (scrollToCrystal) CallAfter(kScrollDelay, &ShopGift::ScrollToCrystal);
    // The flag lives in `GameSound` and not in the shelf, so a shelf opened again stays silent for
    // as long as the flag is set.
    if (Game::isMrxAudioOpen && !GameSound::inst.playGiftSound) {
        GameSound::inst.playGiftSound = true;
        soundHandler = Audio::PlayEffect("maristel_activity_libao");
    }
}

void ShopGift::OnEnable() { Hear(Events::EVT_GET_GIFT_STORE, &ShopGift::Fill); }

void ShopGift::OnDisable() {
    ListeningComponent::OnDisable();
    // Null when this shelf did not start the sound.
    if (soundHandler) soundHandler->Stop();
}

void ShopGift::Fill() {
    // Without a list the present rows are left alone, whereas a list that is there but empty
    // clears them.
    if (!ShopGiftData::packages) return;
    for (SceneObject* row : std::vector(scrollView->Children().begin(), scrollView->Children().end())) DestroyNow(*row);
    for (const GiftStorePackage& package : *ShopGiftData::packages) {
        if (const auto item = Asset::LoadPrefab<ShopGiftItem>(scrollView, "ui_shop", "shop_gift_item"))
            item->SetData(package);
    }
    NetSender::SendFishMsg("game", "get_privilege_add_ratio_info");
}

void ShopGift::ScrollToCrystal() {
    const size_t count = ShopGiftData::packages ? ShopGiftData::packages->size() : 0;
    ScrollGiftsToCrystal(scrollView, kItemWidth * static_cast<float>(count));
}

void ScrollGiftsToCrystal(const ObjectRef& list, float width) {
    // `value_or` returns a copy, and the reference keeps it alive to the end of the function, so
    // the iterators below stay valid.
    const auto& packages = ShopGiftData::packages.value_or(std::vector<GiftStorePackage>{});
    const auto crystal = std::ranges::find(packages, kCrystalPackage, &GiftStorePackage::desc);
    const float index = static_cast<float>(crystal - packages.begin());
    // With 10 packages the width is 2180 and the furthest offset 1340: index 3 gives 654, index 8
    // gives 1744 and is held at 1340. Three packages are narrower than the view, so the offset is
    // 0. When no package matches, the index equals the count and the list goes to its far end.
    const float offset = std::max(0.f, std::min(width - kViewWidth, index * kItemWidth));
    list->SetAnchoredPosition(Vec2(-offset, list->AnchoredPosition().y));
}

void ShopGiftItem::Describe(Members<ShopGiftItem>& m) {
    REEF_FIELDS(ShopGiftItem, redDot, title, desc, tips, countdown, priceText, icon, priceLabel, valueImage, bonus,
                theme, descBg, tipsArrowLeft, tipsArrowRight, soldOut, slot1, slot2, slot3);
    m.Method("OnBtnItem", &ShopGiftItem::OnBtnItem);
    m.Method("OnBtnSoldOut", &ShopGiftItem::OnBtnSoldOut);
    m.Method("ShowConch", &ShopGiftItem::ShowConch);
}

void ShopGiftItem::OnEnable() { Hear(Events::EVT_SHOP_THEME_ADDITION, &ShopGiftItem::OnThemeAddition); }

void ShopGiftItem::SetData(const GiftStorePackage& package) {
    shown = package;
    prodId = package.prodId;
    Object().SetName(prodId);  // so that a script can find it
    // The frame is loaded as a child on each call; `Fill` makes new rows, so a row there gets at
    // most one.
    if (prodId == kHighlighted && !package.soldOut) Asset::LoadPrefab(Object(), "ui_effect", "shop_item_biankuang");

    for (const LimitTitle& limit : kLimitTitles) {
        // A "perDay" package is titled on either kind of shelf, a "perWeek" one only with
        // `newShelves`.
        if (package.limit_type == limit.type && (newShelves || !limit.newShelvesOnly))
            title->SetText(Config::StrFormat(limit.key, package.title));
    }
    limit_type = package.limit_type;

    bonus->SetActive(package.addition > 0);
    if (package.addition > 0) {
        bonus->Find<Text>("value")->SetText(newShelves ? Utils::FormatNumber(package.addition)
                                                       : Utils::MoneyFormat(package.addition, kBonusDigits));
    }

    const auto picture = Asset::LoadSprite("atlas_icon", package.icon, false);
    // The icon may be in either atlas; the gift atlas is tried when the first lookup finds
    // nothing.
    icon->SetSprite(picture ? picture : Asset::LoadSprite("atlas_gift", package.icon));
    icon->SetNativeSize();

    descBg->SetActive(!package.desc.empty());
    desc->SetText(Config::Str(package.desc));
    tips->Object().SetActive(!package.tips.empty());
    if (!package.tips.empty()) tips->SetText(Config::Str(package.tips));
    tipsArrowLeft->SetActive(!package.tips.empty() && package.tipsType == 2);
    tipsArrowRight->SetActive(!package.tips.empty() && package.tipsType == 2);
    ShowItems(package.items);

    ShowLabel(package);
    ShowDeadline(package.countdown);
    // Zero has a second meaning for `OnBtnItem`, which then claims the package instead of buying
    // it. As for the text, 10 conches read "￥1" and 60 read "60点券".
    nPrice = package.price * ShopData::kConchesPerYuan;
    // A free package's button says what it does, where a price would read "0点券".
    priceText->SetText(nPrice == 0          ? Config::Str("string_shop_claim")
                       : nPrice == kOneYuan ? std::string("￥1")
                                            : fmt::format("{}点券", nPrice));
    soldOut->SetActive(package.soldOut);
}

void ShopGiftItem::ShowLabel(const GiftStorePackage& package) {
    CallAfter(kRedDotDelay, [this] { redDot->SetDotName("gift_store_" + prodId); });
    // The label goes by an empty `value`, while the button's text and action go by `nPrice`. Free
    // packages need both to agree.
    const bool free = package.value.empty();
    priceLabel->SetSprite(Asset::LoadSprite("atlas_gift", free ? "gift_txt_free" : "gift_value"));
    priceLabel->SetNativeSize();
    // The free label stands alone in the middle; the other moves left to make room for the picture
    // of the worth.
    priceLabel->Object().SetLocalPosition(free ? kFreeLabelPlace : kValueLabelPlace);
    valueImage->Object().SetActive(!free);
    if (!free) {
        valueImage->SetSprite(Asset::LoadSprite("atlas_gift", package.value));
        valueImage->SetNativeSize();
    }
}

void ShopGiftItem::ShowItems(const std::vector<GiftStorePackage::Item>& items) {
    // Hidden first, so that slots without an item stay empty whatever they showed before.
    for (const ObjectRef& slot : {slot1, slot2, slot3}) slot->SetActive(false);
    if (items.size() == 1) return ShowSlot(slot2, items[0]);
    if (items.empty()) return;
    const float spread = items.size() == 2 ? kSlotSpread2 : kSlotSpread3;
    ShowSlot(slot1, items[0]);
    // The right slot takes the last of the shown items: index 1 of two, index 2 of three. Items
    // after the third are not shown.
    ShowSlot(slot3, items[1 + (items.size() > 2)]);
    if (items.size() > 2) ShowSlot(slot2, items[1]);
    slot1->SetLocalPosition(Vec2(-spread, slot1->LocalPosition().y));
    slot3->SetLocalPosition(Vec2(spread, slot3->LocalPosition().y));
}

void ShopGiftItem::StartCountdown(int left) {
    countdown->Object().SetActive(left > 0);
    if (left <= 0) return;
    // Stops a countdown already running, as two of them would take off two seconds at a time.
    CancelCall(&ShopGiftItem::Tick);
    seconds = left;
    ShowCountdown();
    CallEvery(1, 1, &ShopGiftItem::Tick);
}

void ShopGiftItem::ShowCountdown() {
    // 3725 seconds give 1, 2 and 5. Hours are not turned into days: 90061 seconds give 25, 1 and
    // 1.
    countdown->SetText(Config::StrFormat(countdownKey, seconds / kSecondsPerHour,
                                         seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute));
}

void ShopGiftItem::Tick() {
    // Zero is never displayed. Starting from 2, the first tick shows 1 and the second ends the
    // offer, covering the row as sold out.
    if (--seconds >= 1) return ShowCountdown();
    countdown->Object().SetActive(false);
    soldOut->SetActive(true);
    CancelCall(&ShopGiftItem::Tick);
}

void ShopGiftItem::OnBtnItem() {
    // A free package is claimed by a message with its id and does not pass through `ShopBuy`.
    if (nPrice == 0) return NetSender::SendFishMsg("game", "gift_store_free_get", {{"productId", prodId}});
    ShopBuy::BuyGiftPackage(shown);
}

void ShopGiftItem::OnBtnSoldOut() {
    MessageBox::Inst()->Show(Config::Str(limit_type == "life" ? "string_libaoshouqin1" : "string_libaoshouqin2"));
}

void ShopGiftItem::ShowConch() { ShopBuy::ShowConch(); }

void ShopGiftItem::OnThemeAddition(const Args& args) {
    const auto addition = args.Get<MsgShopThemeAddition>(0);
    const auto badge = addition.items.find(prodId);
    // The event covers many products at once; a row that is not among them keeps its badges as
    // they are.
    if (badge == addition.items.end()) return;
    theme->Find<Image>("icon")->SetSprite(Asset::LoadSprite("atlas_icon", badge->second.itemIcon));
    theme->Find<Text>("count")->SetText(badge->second.itemCount);
    bonus->SetActive(true);
    theme->SetActive(true);
    theme->SetLocalPosition(kThemePlace);
    TakeBadgeTurns(bonus, theme, -8);
}

}  // namespace reef
