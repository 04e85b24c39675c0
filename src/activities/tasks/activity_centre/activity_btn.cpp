// The button that opens the activity centre, in the lobby and in the battle's menu. Only templates name it.

#include <cmath>

#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "boot/downloads/res.h"
#include "core/analytics/bi.h"
#include "core/events/activity_events.h"
#include "core/events/event_center.h"
#include "engine/widgets/image.h"
#include "net/requests/account.h"
#include "player/me.h"

namespace reef {
namespace {

constexpr float kRetrySeconds = 2;
constexpr int kHighMultiple = 300;  // from here a seated player is shown the welfare tab first
constexpr int kOpenedEvent = 120092;

}  // namespace

/// Fetches the centre's pictures as soon as it exists, so that a press opens the centre at once.
class ActivityBtn final : public Component {
public:
    static void Describe(Members<ActivityBtn>& m) {
        REEF_FIELDS(ActivityBtn, circle, loading);
        m.Method("OnBtnClick", &ActivityBtn::OnBtnClick);
        m.Method("OnProgress", &ActivityBtn::OnProgress);
    }

    void OnBtnClick() {
        if (syncing) {
            entering = true;
            circle->SetActive(true);
            return;
        }
        if (Me::GunUpVersion == "v2") return EventCenter::Trigger(Events::EVT_UPGRADE_ON_CLICK_ACTIVITY);
        EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY, {"activity", TabToOpen()});
        NetSender::UpdateNotify();
        BI::Inst().ReportBi(kOpenedEvent);
    }

    /// The share of the download that has arrived. Files of no bytes report 0 of 0, which is all there is.
    void OnProgress(float fraction) {
        if (isDestroyed) return;
        loading->SetFillAmount(std::isfinite(fraction) ? fraction : 1);
    }

    bool syncing = false, entering = false, isDestroyed = false;
    ObjectRef circle;
    Ref<Image> loading;

private:
    static std::string TabToOpen() {
        if (!Game::playing) return "";
        const Shared<PlayerInfo> me = Game::players ? Game::players->me() : nullptr;
        const bool high = me && me->maxWeapon && me->maxWeapon->multiple >= kHighMultiple;
        return high ? "开运福利" : "每日任务";
    }

    void OnWake() override {
        syncing = true;
        CallAfter(0, &ActivityBtn::Sync);
    }

    void OnDestroy() override { isDestroyed = true; }

    void Sync() { Res::SyncGroups({this, &ActivityBtn::OnProgress}, {this, &ActivityBtn::OnFinish}, {"activity"}); }

    void OnFinish(bool success) {
        if (isDestroyed) return;
        loading->SetFillAmount(1);
        if (!success) return CallAfter(kRetrySeconds, &ActivityBtn::Sync);
        OnSyncSuccess();
    }

    void OnSyncSuccess() {
        if (isDestroyed) return;
        syncing = false;
        circle->SetActive(false);
        if (!entering) return;
        entering = false;
        EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY, {"", ""});
    }
};

REEF_COMPONENT(ActivityBtn);

}  // namespace reef
