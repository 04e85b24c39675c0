#pragma once

#include "battle/engine/input/touch_engine.h"
#include "core/events/listening_component.h"

namespace reef {

/// The own seat's trigger: turns touches, and the modes that fire by themselves, into queued shots, and reports the
/// hits of the own bullets.
class SkillFire : public ListeningComponent {
public:
    /// False while a show has taken the cannon over.
    static inline bool allowFire = true;
    static inline int64_t lastCacheTime = 0;
    /// The hot-update module's own flag; the fire rate follows PlayerInfo.
    static inline bool isSuperFury = false;

    /// Queues a shot unless one is waiting already.
    void CacheFire(int fishId, float interval);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual bool OnTouchBegin(Vec2 point);
    /// The bullet's id is free again by then.
    virtual void OnOwnHit(int bulletId, int fishId, Vec2 direction);
    /// Whether the held finger or a running mode may fire in this frame, the fire interval aside.
    virtual bool MayKeepFiring();

    bool isHold = false;
    TouchListener listener;

private:
    void Update() override;
    void OnTouchMove(Vec2 point);
    void OnBulletHitFish(const Args& args);
    void OnFireAllow(const Args& args);
};

}  // namespace reef
