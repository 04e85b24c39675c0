#pragma once

#include "battle/hud/weapons/special_weapon.h"

namespace reef {

/// The hammer crab's weapon: the crab is drawn to the middle of the screen, where lightning gathers and strikes all
/// the fish around. In the tutorial it needs no server and wins a fixed sum.
class GameEffectHammer final : public SpecialWeapon {
public:
    static void Describe(Members<GameEffectHammer>& m);

    /// The crab must still be alive.
    void Init(int seat, int bossFishId, int bossResId);

private:
    void OnSeatLeft() override;

    void GetHammer();
    void Fire();
    void OnBurst(int64_t total);
    void ShowGain();

    int fishResId = 0;
    ObjectRef crab_go;
    bool hasFired = false, hasGain = false;
};

}  // namespace reef
