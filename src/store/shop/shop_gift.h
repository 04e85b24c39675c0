#pragma once

#include "engine/scene/component.h"
#include "player/records/gift_store.h"

namespace reef {

class GameRedDot;
class Image;
class Text;

namespace AudrixSound {
class AudrixSoundStudioEmitter;
}

/// The gift shelf in the shop: the packages of the older gift store, each with its limit, contents and price.
class ShopGift final : public Component {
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

/// One package of the gift shelf.
class ShopGiftItem final : public Component {
public:
    static void Describe(Members<ShopGiftItem>& m);

    void SetData(const GiftStorePackage& package);
    void OnBtnItem();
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

private:
    void OnEnable() override;
    void OnDisable() override;
    void StartCountdown(int left);
    void Tick();
    void ShowCountdown();
    void ShowItems(const std::vector<GiftStorePackage::Item>& items);
    void OnThemeAddition(const Args& args);

    GiftStorePackage shown;
};

}  // namespace reef
