#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/audio/emitter.h"
#include "store/catalogue/shop_data.h"
#include "ui/windows/window_base.h"

namespace reef {

class Animator;
class Button;
class Image;
class Text;

/// Whether the lobby's charge button still has something to sell: the first charge, or a newcomer's tier.
namespace FirstChargeOffer {

inline constexpr int kCannonSkin = 100;
inline constexpr int kNewcomerTiers = 3;
/// Locked while the newcomer's first charge stands in for the shop.
inline constexpr char kNewerModule[] = "module_first_pay_2";
/// The newcomer's first charge, sold for conches.
inline constexpr char kNewerProduct[] = "QV28P000110102";

bool IsOpen();
/// Whether the offer has its three tiers and one of them is unbought.
bool NewcomerTiersLeft();
/// While the newcomer's tiers still sell, after their first charge: some are left and their time has not run out.
bool NewcomerTiersRunning();
/// Opens the offer that the charge button stands for; the shop's gift shelf follows it when it closes.
void ShowFromButton();
/// The shop's window choice: shows the first charge in the shop's place while it applies, and says so.
bool ShowInPlaceOfShop(const std::string& tab, bool showFirstCharge);

}  // namespace FirstChargeOffer

/// A window of the first charge. Closing it opens the shop when the opener asked for that, and a successful first
/// charge puts the first-charge cannon on.
class FirstChargeWindow : public WindowBase {
public:
    static void Describe(Members<FirstChargeWindow>& m);

    /// The opener's wish: show the shop on `tab` once this window closes.
    void SetShopInfo(bool showShop, const std::string& tab);
    void OnBtnClose();
    /// Orders the head of the first-charge products at once: the platform asks for the money itself.
    virtual void OnBtnBuy();

    Ref<Animator> ani;
    std::string pennyStr2;
    bool isShowShop = false;
    std::string shopType;
    /// Off while there is nothing to order.
    Ref<Button> buyButton;
    /// The pack's gold, and the line that lists the whole pack, as the catalogue has them.
    ObjectRef goldCell;
    Ref<Text> goods;
    /// The pack's items beside its gold, one cell each, read from the line of goods ("锁定×10").
    std::vector<ObjectRef> itemCells;

protected:
    void OnStart() override;
    void OnEnable() override;
    /// The product that this window sells; empty while the catalogue has none.
    virtual std::string Product() const;
    /// The buy button's caption for the catalogue's product.
    virtual std::string PriceText(const ShopData::CommonProduct& product) const;
    virtual void OnChargeSuccess();
    void ShowBought();
    void ShowItems(std::string_view goodsLine);

    Ref<AudrixSound::AudrixSoundStudioEmitter> soundHandler;
};

/// The one-page first charge, which the shop shows in its place.
class FirstCharge final : public FirstChargeWindow {
public:
    static void Describe(Members<FirstCharge>& m) { m.Base<FirstChargeWindow>(); }
};

/// The first charge's own window, led to from the charge button.
class FirstChargeCtrl final : public FirstChargeWindow {
public:
    static void Describe(Members<FirstChargeCtrl>& m) { m.Base<FirstChargeWindow>(); }
};

/// The newcomer's first charge, for 10 conches; it closes itself once bought.
class FirstChargeNewer final : public FirstChargeWindow {
public:
    static void Describe(Members<FirstChargeNewer>& m);
    void OnBtnBuy() override;

private:
    std::string Product() const override { return FirstChargeOffer::kNewerProduct; }
    /// The buy rule asks a fixed price, whatever the catalogue says.
    std::string PriceText(const ShopData::CommonProduct&) const override;
    void OnChargeSuccess() override;
};

/// The lobby's charge button: its picture says what it sells.
class BtnCharge final : public Component {
public:
    static void Describe(Members<BtnCharge>& m);
    void OnBtnCharge();

    Ref<Button> btnCharge;
    Ref<Animator> animator;
    Ref<Image> btnImg;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowSprite();
};

}  // namespace reef
