#pragma once

#include "core/events/listening_component.h"
#include "player/records/gift_store.h"

namespace reef {

class GameRedDot;
class Image;
class Text;

namespace AudrixSound {
class AudrixSoundStudioEmitter;
}

/// The gift shelf in the shop: the packages of the older gift store, each with its limit, contents and price.
class ShopGift final : public ListeningComponent {
public:
    static void Describe(Members<ShopGift>& m);

    /// One row for each package of the shelf, in place of the rows before.
    void Fill();

    /// The list's content, where the packages are made.
    ObjectRef scrollView;
    /// Moves the list to the forge's crystals once it has started.
    bool scrollToCrystal = false;
    Ref<AudrixSound::AudrixSoundStudioEmitter> soundHandler;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void ScrollToCrystal();
};

/// Moves a list of gift packages to the forge's crystals of the older gift store, as far as the list's `width` allows.
void ScrollGiftsToCrystal(const ObjectRef& list, float width);

/// The two badges of a row take turns: each waits, moves up and out, and the other comes in below it. The theme's
/// badge rests at `themeRestY` between its moves.
void TakeBadgeTurns(const ObjectRef& bonus, const ObjectRef& theme, float themeRestY);

/// One package of the gift shelf.
class ShopGiftItem : public ListeningComponent {
public:
    static void Describe(Members<ShopGiftItem>& m);

    void SetData(const GiftStorePackage& package);
    virtual void OnBtnItem();
    void OnBtnSoldOut();
    void ShowConch();

    Ref<GameRedDot> redDot;
    Ref<Text> title, desc, tips, countdown, priceText;
    Ref<Image> icon, priceLabel, valueImage;
    ObjectRef bonus, theme, descBg, tipsArrowLeft, tipsArrowRight, soldOut;
    /// Three cells, each with its children "icon" and "count".
    ObjectRef slot1, slot2, slot3;

    std::string prodId;
    int seconds = 0;  ///< until the offer ends
    int nPrice = 0;   ///< in conches
    std::string limit_type;

protected:
    /// The price's label and the package's worth.
    virtual void ShowLabel(const GiftStorePackage& package);
    /// The offer's end, on the shelves that show it.
    virtual void ShowDeadline(int left) { StartCountdown(left); }
    /// A highlighted item's extra.
    virtual void ShowSpecial(const ObjectRef&) {}
    void StartCountdown(int left);

    /// The countdown's text.
    std::string countdownKey = "string_libaoxiaoshi";
    /// The new shop's pages: weekly and monthly limits are titled too, and the bonus is written whole.
    bool newShelves = false;
    GiftStorePackage shown;

private:
    void OnEnable() override;
    void Tick();
    void ShowCountdown();
    void ShowItems(const std::vector<GiftStorePackage::Item>& items);
    void ShowSlot(const ObjectRef& slot, const GiftStorePackage::Item& item);
    void OnThemeAddition(const Args& args);
};

}  // namespace reef
