#pragma once

#include "battle/engine/input/skill_fire.h"
#include "battle/engine/input/skill_lock.h"

namespace reef {

/// The tutorial's trigger. It asks no server: it decides each own hit by itself.
class SkillFireSingleMode final : public SkillFire {
public:
    /// The guide's permission, which is not the battle's of the same name.
    static inline bool allowFire = true;
    // Whether a hit catches each of the guide's three fish.
    static inline bool goldFishDie = false, HammerFishDie = false, bossDie = false;

    /// Ends a held press.
    static void OnTouchEnd();
    /// Rolls for a hit on that fish.
    static bool GetFireResult(int fishId);
    static int64_t GetCoinCount(int fishId);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool OnTouchBegin(Vec2 point) override;
    void OnOwnHit(int bulletId, int fishId, Vec2 direction) override;

    static inline Ref<SkillFireSingleMode> inst;
    int lastCaught = 0;
};

/// The tutorial's choice of a fish to follow, which takes effect at once.
class SkillLockSingleMode final : public SkillLock {
public:
    /// The only fish that may be chosen; 0 allows any.
    static inline int forceLockId = 0;

private:
    void OnEnable() override;
    void OnDestroy() override { forceLockId = 0; }
    bool MayChoose(int fishId) const override;
    void RequestLock(int fishId) override;
};

}  // namespace reef
