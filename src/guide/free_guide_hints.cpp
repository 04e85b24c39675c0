/*
 * Sends the events that show and hide a guide hint, and puts up a screen mask that removes itself.
 * A hint is identified by its name, which showing and hiding both take from NameOf, so the two
 * match. The mask counts down by frame time and destroys its whole object when the time is up.
 */
#include "guide/free_guide_hints.h"

#include "core/events/event_center.h"
#include "core/events/guide_events.h"
#include "engine/anim/timers.h"
#include "engine/scene/time.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr float kHintSeconds = 5;

class FreeGuideScreenMask final : public Component {
public:
    static constexpr float DefaultDestroyTime = 5;

    void ResetDestroyTime(float seconds) { colseTimer = Timer::Once(seconds); }

private:
    // Replaces the timer, so the time that ShowGuideMask gave counts only until this runs.
    void OnStart() override { ResetDestroyTime(DefaultDestroyTime); }

    void Update() override {
        if (colseTimer.Update(Time::Delta())) Destroy(Object());
    }

    Timer colseTimer = Timer::Once(DefaultDestroyTime);
};

std::string NameOf(EFreeGuideHintType kind) {
    switch (kind) {
        case EFreeGuideHintType::FrozenSkill: return "FrozenSkill";
        case EFreeGuideHintType::LockSkill: return "LockSkill";
        case EFreeGuideHintType::NewbieTask: return "NewbieTask";
        case EFreeGuideHintType::MoneyGift: return "MoneyGift";
        case EFreeGuideHintType::UpgradeFireGun: return "UpgradeFireGun";
    }
    // A value outside the enumeration, say 15, goes by its digits, so it can still be shown and
    // hidden under one name.
    return std::to_string(static_cast<int>(kind));
}

}  // namespace

void FreeGuideHintMgr::SendShowFreeGuideHintEvent(EFreeGuideHintType kind, ObjectRef parent, Vec3 worldPosition,
                                                  float scale, float angle) {
    EventCenter::Trigger(Events::EVT_SHOW_FREE_GUIDE_HINT,
                         {NameOf(kind), static_cast<int>(kind), parent, worldPosition, scale, angle, kHintSeconds});
}

void FreeGuideHintMgr::SendHideFreeGuideHintEvent(EFreeGuideHintType kind) {
    EventCenter::Trigger(Events::EVT_HIDE_FREE_GUIDE_HINT, {NameOf(kind)});
}

void FreeGuideMgr::ShowGuideMask(float seconds) {
    // When the mask cannot be loaded, nothing covers the screen and the caller is not told.
    if (const auto mask = UIPopup::Load<FreeGuideScreenMask>("ui_dock", "free_guide_screen_mask", false))
        mask->ResetDestroyTime(seconds);
}

REEF_COMPONENT(FreeGuideScreenMask);

}  // namespace reef
