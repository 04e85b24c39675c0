#pragma once

#include <vector>

#include "engine/widgets/pointer.h"
#include "ui/windows/window_base.h"

namespace reef {

class Scrollbar;
class Toggle;

/// The offer, in a battle, to move to the room that a cannon upgrade has just opened.
///
///     UIPopup::Load<UnlockFishRoomBox>("ui_game_ui", "unlock_fishroom")->Init(weaponId);
class UnlockFishRoomBox final : public WindowBase {
public:
    static void Describe(Members<UnlockFishRoomBox>& m);

    void Init(int unlockedWeapon);
    /// Leaves the table for the new room. The window stays until the scene goes.
    void Go2Room();
    /// The first offer cannot be declined.
    void CloseBtnEvent();

    /// The next quick start tells the server so.
    static inline bool isUnlockNewRoom = false;

    ObjectRef closeBtn, times_300show, times_3000show, times_8000show;
    int weaponId = kOpensSecondRoom;

private:
    static constexpr int kOpensSecondRoom = 2114, kOpensThirdRoom = 2127, kOpensFourthRoom = 2134;
};

/// Snaps the offer's two pages into place. It belongs on the object of their ScrollRect.
class UnlockRoomSlider final : public Component, public DragHandler {
public:
    static void Describe(Members<UnlockRoomSlider>& m);

    void OnPointerDown() { mNeedMove = false; }
    void OnPointerUp();
    void OnButtonClick(int page);

    Ref<Scrollbar> m_Scrollbar;
    /// One of each for a page.
    std::vector<ObjectRef> txtObjs;
    std::vector<Ref<Toggle>> toggleObjs;

private:
    void OnBeginDrag(const PointerEvent&) override { OnPointerDown(); }
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override { OnPointerUp(); }
    void Update() override;
    void ShowPage(int page);

    float mTargetValue = 0, mMoveSpeed = 0;
    bool mNeedMove = false;
};

}  // namespace reef
