#pragma once

#include "battle/engine/input/touch_engine.h"
#include "battle/hud/weapons/special_weapon.h"

namespace reef {

/// A nuclear bomb of either size. The owner taps a target; when the server has echoed the shot a missile flies there,
/// and the owner reports the fish in its blast.
class GameEffectNbomb final : public SpecialWeapon {
public:
    static void Describe(Members<GameEffectNbomb>& m) { m.Base<SpecialWeapon>(); }

    void Init(int seat, int skill);

private:
    void OnDisable() override;

    void OnTouchEnd(Vec2 point);
    void OnEventFire(const Args& args);
    void ShowFlight(Vec2 target);
    void OnEventExplode(const Args& args);

    TouchListener listener;
    // The seat's next bomb may begin while this one is still on the screen.
    bool wasFired = false, hasExploded = false;
};

}  // namespace reef
