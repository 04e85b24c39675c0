#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/windows/window_base.h"

namespace reef {

class Text;

class NewerShopStateManager;

/// A step of the charge button's chain for a newcomer: it shows its window, or hands over to the next step.
class NewerShopState {
public:
    virtual ~NewerShopState() = default;
    virtual void ShowNextWindow(NewerShopStateManager&) {}
};

/// The newcomer's first charge, while it is unbought.
class NewerFirstChargeBuy final : public NewerShopState {
public:
    void ShowNextWindow(NewerShopStateManager& manager) override;
};

/// The newcomer's three tiers while one is unbought; then the new shop's day page.
class NewerGiftBuy final : public NewerShopState {
public:
    void ShowNextWindow(NewerShopStateManager& manager) override;
};

/// Runs the chain from the state that it was given.
class NewerShopStateManager {
public:
    void SetState(std::shared_ptr<NewerShopState> next) { state = std::move(next); }
    void ShowNextWindow() {
        if (state) state->ShowNextWindow(*this);
    }

    std::shared_ptr<NewerShopState> state;
};

/// The newcomer's packs: three tiers, each sold once and shown with its wing, until the offer's end.
class NewerShopGift final : public WindowBase {
public:
    static void Describe(Members<NewerShopGift>& m);

    /// The first press on a tier selects it; a press on the selected tier buys it.
    void OnBtnItem(int index);
    void OnBtnClose() { CloseWindow(); }

    /// Conches of the tiers, in their order; the server's own prices.
    std::vector<int> prices;
    /// The templates of the tiers' wings.
    std::string wingId1, wingId2, wingId3;
    int curIndex = 0, orderIndex = 0;
    ObjectRef wing, wing_root;
    ObjectRef sold_out1, sold_out2, sold_out3, node_wing1, node_wing2, node_wing3, select1, select2, select3, tuijian;
    Ref<Text> left_time;

private:
    void OnStart() override;
    void OnEnable() override;
    void Select(int index);
    void ShowWing(const ObjectRef& model);
    void ShowSoldOut();
    void SelectFirstUnbought();
    void OnChargeSuccess(const Args& args);
    void Tick();
};

}  // namespace reef
