#pragma once

#include "battle/engine/input/touch_engine.h"
#include "core/events/listening_component.h"

namespace reef {

/// The rack of lasers and bombs that folds out over the own cannon. It is only scaled away, so that its buttons go on
/// hearing of their weapons.
class UI_WeaponPanel final : public ListeningComponent {
public:
    static void Describe(Members<UI_WeaponPanel>& m);

    void OnClick();
    void ShowWeapon();
    void HideWeapon();

    ObjectRef root;
    /// The button that opens it, which keeps to the outer side of the cannon.
    ObjectRef handle;
    bool isOpen = true;

private:
    void OnEnable() override;
    void OnStart() override;
    void Place();

    TouchListener listener;
};

}  // namespace reef
