#pragma once

#include <string>

#include "ui/windows/window_base.h"

namespace reef {

class Image;
class ShopGift;
class Text;

/// The shop: gold, diamonds and conches from the catalogue, and the gift shelf, under the player's VIP progress. Every
/// road into the store opens it through `ShowWindow`, which may show a first-charge offer in its place.
class Shop final : public WindowBase {
public:
    static void Describe(Members<Shop>& m);

    /// `tab` is "chip", "diamond", "conch" or "gift". With `showFirstCharge` a player who has not yet charged may
    /// see that offer instead.
    static void ShowWindow(const std::string& tab, bool showFirstCharge);
    /// The same, and the gift shelf scrolls to the forge's crystals when `scrollToCrystal` is set.
    static void ShowWindowWithScrollGift(const std::string& tab, bool showFirstCharge, bool scrollToCrystal);
    static void CheckShopVersion(const std::string& tab, bool showFirstCharge, bool scrollToCrystal);

    /// Whether a free package of that period waits in the newer gift store.
    static bool GetDayGiftFree();
    static bool GetWeekGiftFree();
    static bool GetMonthGiftFree();
    /// The lucky wheel's introduction, as the gold tab's wheel button opens it.
    static void ShowLuckyWheelIntroduce();

    void OnBtnGold();
    void OnBtnDiamond();
    void OnBtnConch();
    void OnBtnGift();
    void OnBtnClose();
    void OnBtnVip();
    void OnBtnLuckyWheel();

    /// The next gift shelf scrolls to the crystals.
    static inline bool isNeedScrollGift = false;

    /// The shelf, and its content where the rows are made.
    ObjectRef scrollList, scrollContent;
    /// Where the gift shelf is loaded.
    ObjectRef giftAnchor;
    /// The tabs, in the order gold, diamonds, conches and gifts, with their captions.
    Ref<Image> btnGold, btnDiamond, btnConch, btnGift;
    Ref<Image> txtGold, txtDiamond, txtConch, txtGift;
    /// The VIP progress, or the line for the top level.
    ObjectRef vipInfo, vipTop;
    Ref<Image> vipSlider;
    Ref<Text> vipCurrent, vipNext, vipNext2, vipProgress, vipMissing;
    ObjectRef luckyWheelIcon, luckyWheelInfo, luckyWheel;
    ObjectRef empty;
    Ref<Text> conchText;
    Ref<ShopGift> gift;
    std::string shopType = "chip";

private:
    void OnEnable() override;
    void OnChangeTab(const Args& args);
    void ShowGiftTab();
    void ShowConches();
    void OnChargeSuccess();
    void Rebuild() { OnChargeSuccess(); }

    void SelectTab(const std::string& tab);
    void InitScrollView(const std::string& tab);
    void ShowVip();
    void ShowLuckyWheel();
    void OnLuckyWheelChange();
    void DestroyGift();
};

}  // namespace reef
