// The battle's buttons of a newcomer's red packets, tasks and online gift. Only the template "dock_game" names them.

#include "config/constants.h"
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

}  // namespace

REEF_COMPONENT(DockFreeMoneyGift);
REEF_COMPONENT(DockFreeNewbieTask);
REEF_COMPONENT(DockOnlineGift);

}  // namespace reef
