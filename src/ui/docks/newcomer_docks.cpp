// The battle's buttons of a newcomer's red packets, tasks, online gift, pearl event and season. Only the template
// "dock_game" names them.

#include "battle/protocol/game.h"
#include "config/constants.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "core/events/guide_events.h"
#include "core/events/task_events.h"
#include "guide/free_guide.h"
#include "ui/docks/dock.h"

namespace reef {
namespace {

/// Shown when the free guide names this dock.
template <class T>
class FreeGuideDock : public Dock {
protected:
    using Dock::Dock;

    void OnEnable() override { EventCenter::Listen(Events::EVT_SHOW_FREE_GUIDE, this, &FreeGuideDock::OnFreeGuide); }
    void OnDisable() override { EventCenter::Ignore(Events::EVT_SHOW_FREE_GUIDE, this, &FreeGuideDock::OnFreeGuide); }

    virtual void OnNamed() { Show(); }

private:
    void OnFreeGuide(const Args& args) {
        if (args.String(0) == GetClass().name) OnNamed();
    }
};

/// The red packets' button, with their bar.
class DockFreeMoneyGift final : public FreeGuideDock<DockFreeMoneyGift> {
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
class DockFreeNewbieTask final : public FreeGuideDock<DockFreeNewbieTask> {
public:
    DockFreeNewbieTask() : FreeGuideDock("ui_dock", "btnFreeNewbieTask", Position::LeftNext, 1, false) {}

private:
    void OnEnable() override {
        FreeGuideDock::OnEnable();
        EventCenter::Listen(NewbieTaskConst::EVT_SHOW_MID_TIPS, this, &DockFreeNewbieTask::OnTaskStarted);
        EventCenter::Listen(NewbieTaskConst::EVT_NEWBIE_TASK_FINISH, this, &DockFreeNewbieTask::OnTasksOver);
    }

    void OnDisable() override {
        FreeGuideDock::OnDisable();
        EventCenter::Ignore(NewbieTaskConst::EVT_SHOW_MID_TIPS, this, &DockFreeNewbieTask::OnTaskStarted);
        EventCenter::Ignore(NewbieTaskConst::EVT_NEWBIE_TASK_FINISH, this, &DockFreeNewbieTask::OnTasksOver);
    }

    void OnStart() override { OnTaskStarted(); }

    void OnTaskStarted() {
        if (FreeGuideMgr::IsValidNewTaskUI()) Show();
    }

    void OnTasksOver() { Hide(); }
};

/// The online gift's button, while a gift is on its way.
class DockOnlineGift final : public FreeGuideDock<DockOnlineGift> {
public:
    DockOnlineGift() : FreeGuideDock("ui_dock", "btnOnlineGift", Position::RightNext, 9, false) {}

private:
    void OnEnable() override {
        FreeGuideDock::OnEnable();
        EventCenter::Listen(Events::EVT_ONLINE_GIFT_OVER, this, &DockOnlineGift::OnGiftsOver);
    }

    void OnDisable() override {
        FreeGuideDock::OnDisable();
        EventCenter::Ignore(Events::EVT_ONLINE_GIFT_OVER, this, &DockOnlineGift::OnGiftsOver);
    }

    void OnGiftsOver() { Hide(); }

    void OnStart() override {
        if (FreeGuideMgr::IsValidOnlineGift() && FreeGuideMgr::IsUnlockGameModule(GetClass().name)) Show();
    }
};

/// The pearl event's button for a newcomer, once the free guide has opened it. Everyone else finds the event in the
/// lottery's slot, which stays empty for a newcomer, so that the two never show together.
class DockFreePearlGift final : public FreeGuideDock<DockFreePearlGift> {
public:
    DockFreePearlGift() : FreeGuideDock("ui_lobby", "btnPearlGift", Position::RightEdge, 8, false) {}

private:
    void OnEnable() override {
        FreeGuideDock::OnEnable();
        EventCenter::Listen(Events::ZHENZHU_ACTIVITY_OVER, this, &DockFreePearlGift::Hide);
        EventCenter::Listen(Events::MINI_GAME_REFRESH, this, &DockFreePearlGift::OnStart);
    }

    void OnDisable() override {
        FreeGuideDock::OnDisable();
        EventCenter::Ignore(Events::ZHENZHU_ACTIVITY_OVER, this, &DockFreePearlGift::Hide);
        EventCenter::Ignore(Events::MINI_GAME_REFRESH, this, &DockFreePearlGift::OnStart);
    }

    void OnStart() override {
        SetVisible(Game::isNewbiePlayer && FreeGuideMgr::IsValidPearlGift() &&
                   FreeGuideMgr::IsUnlockGameModule(GetClass().name));
    }
};

/// The season's button, once a newcomer has shot enough to earn it.
class DockFreeSeason final : public FreeGuideDock<DockFreeSeason> {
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
