#pragma once

#include "engine/base/members.h"

namespace reef {

/// What is going on at the table just now. The skill flags are the own seat's, but for the freeze.
struct Play {
    static void Describe(Members<Play>& m);

    /// Lock and fury fire by themselves at the chosen fish, and a tap chooses instead of aiming.
    bool IsHoming() const { return isSkillLock || isSkillFury; }
    bool HoldsSpecialWeapon() const { return isSkillLaser || isSkillDrill; }

    Vec2 lastFirePtUI{0};  ///< (0, 0) until the cannon is first aimed
    bool isSkillFrozen = false;
    double frozenBgnTime = 0;  ///< server seconds
    bool isSkillAuto = false;
    bool isSkillLock = false, isSkillFury = false;
    bool isSkillLaser = false, isSkillDrill = false;
};

}  // namespace reef
