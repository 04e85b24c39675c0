#pragma once

#include "battle/engine/input/touch_engine.h"
#include "battle/hud/weapons/drill_flight.h"
#include "battle/hud/weapons/special_weapon.h"

namespace reef {

class Text;

/// The drill crab's weapon. Once aimed it bounces through the sea until the server says that its energy is spent; then
/// it turns into a ball and explodes near the middle of the screen.
class GameEffectDrill final : public SpecialWeapon {
public:
    static void Describe(Members<GameEffectDrill>& m);

    void Init(int seat, Vec2 bossPos, int bossFishId, int bossResId);

private:
    void Update() override;

    void HearForDrill(std::string_view event, int fishIdIndex, EventCenter::Listener onEvent);
    void FlyCrabToCannon(Vec2 from);
    void OnReady();

    void StartAiming();
    void StopAiming();
    void CountDown();
    void FireOwn(Vec2 aim);
    void DelayFire();
    void SendFire(Vec2 aim) const;

    void Launch(Vec2 aim);
    void LoadProjectile(std::string_view name, Vec2 at);
    void OnReachEdgePoint();
    void CheckCollision();
    void Explode();
    void ReportBlast(Vec2 at) const;
    void OnGain(int64_t total);

    int drillFishId = 0, fishResId = 0;
    DrillFlight flight;
    ObjectRef transDrill, awakeMaskGo, countdownGo;
    Ref<Text> countdownText;
    TouchListener listener;
    std::vector<int> collideFishes;  // reported lately
    float shootTimer = 33;
    bool readyFire = false, alreadyFire = false, launched = false;
    bool hasEnergy = true, showTrail = true, readyExplode = false, hasGain = false;
};

}  // namespace reef
