#pragma once

#include "battle/hud/weapons/special_weapon.h"
#include "core/actions/action.h"

namespace reef {

class Animator;
class GameEffectCounter;

/// The bomb crab's weapon: the crab itself bursts, hops to another quarter of the table and bursts again. The client
/// that plays the seat draws the route, and the others get it through the server.
class GameEffectBomb final : public SpecialWeapon {
public:
    /// The place of the last burst, which is wherever the bomb lies by then. The table's quarters are 1 to 4.
    static constexpr int kFinalBurst = 0;

    static void Describe(Members<GameEffectBomb>& m);

    /// A route of at most five bursts, for a crab that was caught at these fractions of the table.
    static std::vector<int> RandomBurstPosition(int bursts, Vec2 caughtAt);

    void Init(int seat, Vec2 bossPos, int bursts, int bossFishId, int bossResId);

private:
    void Update() override;
    void OnSeatLeft() override { RemovePanels(); }

    void OnRoute(const Args& args);
    void OnBurstReply(const Args& args);

    void Warn(float seconds);
    void SbombBurst();
    ActionPtr Blowup(Vec2 from, Vec2 to);
    ActionPtr BlowupBulletTime(Vec2 from, Vec2 to);
    ActionPtr SetAnimatorSpeed(float speed);

    int fishId = 0, fishResId = 0;
    std::vector<int> burstPosList;
    size_t burstIndex = 0;
    ObjectRef sbomb_go, warningCircle_go;
    Ref<GameEffectCounter> counterGo;
    Ref<Animator> wholeAnimator, crabAnimator, sbombAnimator;
    float timer = 0;  // of the counter's orbit
    bool hasGain = false;
};

}  // namespace reef
