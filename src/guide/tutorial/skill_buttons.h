#pragma once

#include "battle/hud/skills/skill_cooldown.h"
#include "config/battle_ids.h"

namespace reef {

/// A lock or freeze button that needs no server. Its skill lasts as long as its cool-down.
class SkillManagerSingleMode : public SkillCooldown {
public:
    static void Describe(Members<SkillManagerSingleMode>& m);
    SkillManagerSingleMode() { cdTotal = 5; }

    /// Turns the skill on until something stops it.
    static void StartSkill(int skillId);
    void StopSkill();
    /// The skill stops in that many seconds. The sweep keeps its scale.
    void StartCD(float seconds) final;
    /// The same, when `skill` is this button's own.
    void StartCD(int skill, float seconds);
    void StopCD() override;

protected:
    virtual void OnClick();

    int skillId = 0;

private:
    int count = 1;  // never lowered
};

/// A skill button that works once each time the guide allows it.
class GuideSkillButton : public SkillManagerSingleMode {
public:
    void AllowUse() { SetForbidden(false); }
    void ForbidUse() { SetForbidden(true); }

protected:
    GuideSkillButton(int skill, bool isForbid) : isForbid(isForbid) { skillId = skill; }

private:
    void OnClick() final;
    void StopCD() final;
    void SetForbidden(bool forbidden);

    bool isForbid;
};

class GuideSingleModeLock final : public GuideSkillButton {
public:
    static inline Ref<GuideSingleModeLock> inst;

    GuideSingleModeLock() : GuideSkillButton(SkillId::LOCK, false) {}
    static void StartSkill() { GuideSkillButton::StartSkill(SkillId::LOCK); }

private:
    void OnEnable() override { inst = this; }
};

class GuideSingleModeFreeze final : public GuideSkillButton {
public:
    static inline Ref<GuideSingleModeFreeze> inst;

    GuideSingleModeFreeze() : GuideSkillButton(SkillId::FREEZE, true) {}
    static void StartSkill() { GuideSkillButton::StartSkill(SkillId::FREEZE); }

private:
    void OnEnable() override { inst = this; }
};

}  // namespace reef
