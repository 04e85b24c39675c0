#pragma once

#include "engine/scene/scene_object.h"

namespace reef {

enum class EFreeGuideHintType {
    FrozenSkill = 10,
    LockSkill = 20,
    NewbieTask = 30,
    MoneyGift = 40,
    UpgradeFireGun = 50,
};

/// Asks the hot-update module for a hand that points at a feature for a few seconds. There is one of each kind.
namespace FreeGuideHintMgr {

void SendShowFreeGuideHintEvent(EFreeGuideHintType kind, ObjectRef parent, Vec3 worldPosition, float scale,
                                float angle);
void SendHideFreeGuideHintEvent(EFreeGuideHintType kind);

}  // namespace FreeGuideHintMgr

namespace FreeGuideMgr {

/// Keeps all touches off the screen while an unlock animation plays. From its first frame on, the mask goes by its own
/// default time.
void ShowGuideMask(float seconds);

}  // namespace FreeGuideMgr
}  // namespace reef
