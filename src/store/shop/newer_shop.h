#pragma once

#include <string>
#include <vector>

#include "core/events/listening_component.h"
#include "player/records/gift_store.h"
#include "store/shop/shop_gift.h"
#include "store/shop/shop_item.h"
#include "ui/windows/window_base.h"

namespace reef {

class Image;
class NewerGift;
class Text;
class UIScrollView;

namespace AudrixSound {
class AudrixSoundStudioEmitter;
}

/// The new shop: three gift pages of the new gift store (day, week, month) and the catalogue's gold, diamonds and
/// conches, under the player's VIP progress.
class NewerShop final : public WindowBase {
public:
    enum class ShopType { None, DayGift, WeekGift, MonthGift, Chip, Diamond, Conch };

    static void Describe(Members<NewerShop>& m);

    /// Asks for the catalogue and opens the shop on `type`; a newcomer who has not bought the first charge sees that
    /// offer instead while `isShowPenny` is set.
    static void ShowWindow(int type, bool isShowPenny);
    /// The tab of one of the shop's names: "chip", "diamond", "conch" or "gift"; None for another.
    static ShopType TabOf(const std::string& name);

    void OnBtnTab(int btnIdx) { OnBtnTab(btnIdx, false); }
    void OnBtnTab(int btnIdx, bool scrollToCrystal);
    void InitScrollView(int type, bool scrollToCrystal);
    void OnBtnClose();
    void OnBtnVip();

    /// The tab built last.
    static inline int shopType = 0;
    /// Whole seconds since the window was enabled; the gift pages' countdowns age by it.
    static inline int64_t shopTick = 0;

    int preIndex = 0, curIndex = 0;
    Ref<NewerGift> gift;
    ObjectRef anchor, scrollRect, content, empty;
    Ref<Image> btnDayGift, btnWeekGift, btnMonthGift, btnGold, btnDiamond, btnCoupon;
    Ref<Image> textDayGift, textWeekGift, textMonthGift, textGold, textDiamond, textCoupon;
    Ref<Image> slideVip;
    Ref<Text> textCurVip, textNextVip, textMoreCharge, textVip, vipPro, conchText;
    ObjectRef textHigh, vipInfo;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Count() { ++shopTick; }
    void OnChargeSuccess();
    void OnGunBoxEnd();
    void OnChangeTab(const Args& args);
    void OnChangeClose();
    void ShowConches();
    void ShowTabImages(int tab, bool selected);
    void ShowVip();
};

/// A gift page of the new shop: one period's packages with the time until they are restocked.
class NewerGift final : public ListeningComponent {
public:
    static void Describe(Members<NewerGift>& m);

    /// The day's packages, led by the month card when it is due and the cannon gift boxes.
    void InitDailyGift(bool scrollToCrystal);
    void InitWeeklyGift();
    void InitMonthGift();

    Ref<UIScrollView> scrollView;
    ObjectRef empty;
    std::string giftType;
    Ref<Text> countdown;
    int64_t seconds = 0, endTime = 0;
    Ref<AudrixSound::AudrixSoundStudioEmitter> soundHandler;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fill(const std::vector<MsgNewGiftStore::Package>& lists, bool extraEntries);
    void StartCountdown(const std::vector<MsgNewGiftStore::Package>& lists);
    void Tick();
    void ShowCountdown();
    void ScrollToCrystal();
    void OnNewGiftStore();
};

/// A package of the new shop's gift pages: priced by the new store's labels, its free packages marked with a dot.
class NewerShopGiftItem final : public ShopGiftItem {
public:
    static void Describe(Members<NewerShopGiftItem>& m);
    NewerShopGiftItem() {
        countdownKey = "string_libaoshuaxin";
        newShelves = true;
    }

    void OnBtnItem() override;
    /// Counts down to the package's refresh, then shows it sold out.
    void SetCountdown(int left) { StartCountdown(left); }

private:
    void ShowLabel(const GiftStorePackage& package) override;
    void ShowDeadline(int) override;
    void ShowSpecial(const ObjectRef& icon) override;
};

/// A product of the new shop's gold, diamond and conch tabs, with the theme's bonus badge.
class NewerShopItem final : public ShopItem {
public:
    static void Describe(Members<NewerShopItem>& m);

    void SetChipItemData(const ShopData::Product& shown) { SetData(shown, ShopData::ProductType::Chip); }
    void SetDiamondItemData(const ShopData::Product& shown) { SetData(shown, ShopData::ProductType::Diamond); }
    void SetConchItemData(const ShopData::Product& shown) { SetData(shown, ShopData::ProductType::Conch); }

    ObjectRef themeAddition;

protected:
    std::string GiveText(const ShopData::CommonProduct& shown) const override;
    std::string BonusText(const ShopData::CommonProduct& shown) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnThemeAddition(const Args& args);
};

/// A dot on a button while a free package of the gift store waits.
class NewerShopClientNotice final : public Component {
public:
    static void Describe(Members<NewerShopClientNotice>& m);

    /// "dailyGift", "weeklyGift", "monthGift", or any other text for all three.
    std::string giftType;
    ObjectRef dot;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Refresh();
    void Light() { dot->SetActive(true); }
};

}  // namespace reef
