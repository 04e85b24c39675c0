// The three docks of the achievements' entry button. Only the templates of the dock bars name them.

#include "activities/tasks/achievement.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "guide/free_guide.h"
#include "player/weapon_upgrade.h"
#include "ui/docks/free_guide_dock.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_achievement";

}  // namespace

/// In the lobby, once the cannon is strong enough for the feature.
struct DockLobbyAchievement final : Dock {
    DockLobbyAchievement() : Dock(kBundle, "btnAchievementLobby", Position::Bottom, 9, false) {}

    void OnStart() override {
        if (WeaponUpgrade::CheckModuleCondition("module_achievement")) return Hide();
        if (Achievement::isShowAchievement) Show();
    }
};

/// In the battle; the opening animation shows it when the feature opens during play.
class DockGameUIAchievement final : public Dock {
public:
    DockGameUIAchievement() : Dock(kBundle, "btnAchievement", Position::Right, 9, false) {}

private:
    void OnStart() override {
        EventCenter::Listen(Events::EVT_SHOW_ACHIEVEMENT_BTN, this, [this] { Show(); });
        if (Achievement::isShowAchievement) Show();
    }
};

/// In a new player's battle, once the free guide has opened it.
class DockFreeAchievement final : public FreeGuideDock {
public:
    DockFreeAchievement() : FreeGuideDock(kBundle, "btnAchievement", Position::Right, 10, false) {}

private:
    void OnEnable() override {
        FreeGuideDock::OnEnable();
        Hear(Events::EVT_SHOW_ACHIEVEMENT_BTN, [this] { Show(); });
    }

    void OnStart() override {
        if (FreeGuideMgr::IsValidAchievement() && FreeGuideMgr::IsUnlockGameModule(GetClass().name)) Show();
    }
};

REEF_COMPONENT(DockLobbyAchievement);
REEF_COMPONENT(DockGameUIAchievement);
REEF_COMPONENT(DockFreeAchievement);

}  // namespace reef
