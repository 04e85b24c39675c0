#include "battle/engine/input/auto_fire.h"

#include "core/events/event_center.h"
#include "core/events/skill_events.h"
#include "engine/scene/component.h"

namespace reef {
namespace {

/// On every window of the kit: the auto-fire plans hold while one covers the sea.
class AutoFireHelper final : public Component {
    void OnStart() override { Tell(true); }
    void OnEnable() override {
        if (started) Tell(true);
    }
    // A window that is hidden and kept covers nothing, and one that never showed was never counted.
    void OnDisable() override { Tell(false); }

    void Tell(bool open) {
        started = true;
        if (std::exchange(told, open) == open) return;
        EventCenter::Trigger(open ? Events::EVT_PAUSE_AUTO_FIRE_VIEW_OPEN : Events::EVT_PAUSE_AUTO_FIRE_VIEW_CLOSE,
                             {Object().Name()});
    }

    bool started = false, told = false;
};

}  // namespace

REEF_COMPONENT(AutoFireHelper);

REEF_EXPOSE(AutoFire, s) {
    s.Variable("pauseAutoFire", &AutoFire::pauseAutoFire);
    s.Variable("IsCustom", &AutoFire::IsCustom);
    s.Variable("IsNormal", &AutoFire::IsNormal);
    s.Variable("plan1Name", &AutoFire::plan1Name);
    s.Variable("plan2Name", &AutoFire::plan2Name);
    s.Variable("plan3Name", &AutoFire::plan3Name);
    s.Variable("IsExcludeWuLinMiJi", &AutoFire::IsExcludeWuLinMiJi);
    s.Variable("IsFirstStarFish", &AutoFire::IsFirstStarFish);
    s.Variable("IsCarnivalFishNum", &AutoFire::IsCarnivalFishNum);
    s.Variable("CarnivalFishNum", &AutoFire::CarnivalFishNum);
    s.Variable("Auto", &AutoFire::Auto);
    s.Variable("GoldFish", &AutoFire::GoldFish);
    s.Variable("Boss", &AutoFire::Boss);
    s.Variable("IsLock", &AutoFire::IsLock);
    s.Variable("IsFury", &AutoFire::IsFury);
    s.Variable("skillNum", &AutoFire::skillNum);
    s.Variable("popUINum", &AutoFire::popUINum);
}

}  // namespace reef
