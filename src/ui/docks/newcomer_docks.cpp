// The battle's buttons of a newcomer's red packets, tasks, online gift, pearl event and season. Only the template
// "dock_game" names them.

#include "battle/protocol/game.h"
#include "config/constants.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "guide/free_guide.h"
#include "ui/docks/free_guide_dock.h"

namespace reef {
namespace {

/// The red packets' button, with their bar.
class DockFreeMoneyGift final : public FreeGuideDock {
public:
    DockFreeMoneyGift() : FreeGuideDock("ui_dock", "btnFreeMoneyGift", Position::Top, 1, false) {}

private:
    static constexpr float kShowDelay = 1;

    void OnStart() override {
        if (FreeGuideMgr::IsValidMoneyGift() && FreeGuideMgr::IsUnlockGameModule(GetClass().name)) Show();
    }

    void OnNamed() override {
        CallAfter(kShowDelay, [this] { Show(); });
    }
};

/// The newbie task's button, with its side pane, in the beginners' rooms.
class DockFreeNewbieTask final : public FreeGuideDock {
public:
    DockFreeNewbieTask() : FreeGuideDock("ui_dock", "btnFreeNewbieTask", Position::LeftNext, 1, false) {}

private:
    void OnEnable() override {
        FreeGuideDock::OnEnable();
        Hear(NewbieTaskConst::EVT_SHOW_MID_TIPS, &DockFreeNewbieTask::OnTaskStarted);
        Hear(NewbieTaskConst::EVT_NEWBIE_TASK_FINISH, &DockFreeNewbieTask::OnTasksOver);
    }

    void OnStart() override { OnTaskStarted(); }

    void OnTaskStarted() {
        if (FreeGuideMgr::IsValidNewTaskUI()) Show();
    }

    void OnTasksOver() { Hide(); }
};

/// The online gift's button, while a gift is on its way.
class DockOnlineGift final : public FreeGuideDock {
public:
    DockOnlineGift() : FreeGuideDock("ui_dock", "btnOnlineGift", Position::RightNext, 9, false) {}

private:
    void OnEnable() override {
        FreeGuideDock::OnEnable();
        Hear(Events::EVT_ONLINE_GIFT_OVER, &DockOnlineGift::OnGiftsOver);
    }

    void OnGiftsOver() { Hide(); }

    void OnStart() override {
        if (FreeGuideMgr::IsValidOnlineGift() && FreeGuideMgr::IsUnlockGameModule(GetClass().name)) Show();
    }
};

/// The pearl event's button for a newcomer, once the free guide has opened it. Everyone else finds the event in the
/// lottery's slot, which stays empty for a newcomer, so that the two never show together.
class DockFreePearlGift final : public FreeGuideDock {
public:
    DockFreePearlGift() : FreeGuideDock("ui_lobby", "btnPearlGift", Position::RightEdge, 8, false) {}

private:
    void OnEnable() override {
        FreeGuideDock::OnEnable();
        Hear(Events::ZHENZHU_ACTIVITY_OVER, &DockFreePearlGift::Hide);
        Hear(Events::MINI_GAME_REFRESH, &DockFreePearlGift::OnStart);
    }

    void OnStart() override {
        SetVisible(Game::isNewbiePlayer && FreeGuideMgr::IsValidPearlGift() &&
                   FreeGuideMgr::IsUnlockGameModule(GetClass().name));
    }
};

/// The season's button, once a newcomer has shot enough to earn it.
class DockFreeSeason final : public FreeGuideDock {
public:
    DockFreeSeason() : FreeGuideDock("ui_dock", "btnSeason", Position::LeftNext, 7, false) {}

private:
    void OnStart() override {
        if (FreeGuideMgr::IsValidSeason() && FreeGuideMgr::IsUnlockGameModule(GetClass().name)) Show();
    }
};

}  // namespace

REEF_COMPONENT(DockFreeSeason);
REEF_COMPONENT(DockFreePearlGift);
REEF_COMPONENT(DockFreeMoneyGift);
REEF_COMPONENT(DockFreeNewbieTask);
REEF_COMPONENT(DockOnlineGift);

}  // namespace reef
