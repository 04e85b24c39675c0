// The lobby's road to the lucky strike, whose page in the activity centre is the hot-update module's.

#include "activities/chance/activity_road.h"
#include "core/events/activity_events.h"
#include "core/events/event_center.h"
#include "player/hall.h"
#include "player/weapon_upgrade.h"
#include "ui/docks/dock.h"

namespace reef {
namespace {

constexpr char kActivity[] = "second_anniversary_lottery";
constexpr char kTabTitle[] = "鸿运当头";

}  // namespace

class BtnLuckyStrike final : public Component {
public:
    static void Describe(Members<BtnLuckyStrike>& m) {
        m.Method("OnBtnLuckyStrike", &BtnLuckyStrike::OnBtnLuckyStrike);
    }

    void OnBtnLuckyStrike() { ActivityRoad::Open(*this, kTabTitle); }
};

REEF_COMPONENT(BtnLuckyStrike);

/// Shown while the activity is open, to players whose cannon has reached the lottery.
class DockLuckyStrike final : public Dock {
public:
    DockLuckyStrike() : Dock("ui_lobby", "btnLuckyStrike", Position::Right, 4, false) {}

private:
    // Heard until the bar goes, also while it is hidden: the start step that subscribes runs only once.
    void OnStart() override {
        if (WeaponUpgrade::CheckModuleCondition("module_lottery")) return Hide();
        EventCenter::Listen(Events::EVT_NEW_ACTIVITY_UPDATE, this, &DockLuckyStrike::Check);
        Check();
    }

    void OnDestroy() override { EventCenter::Ignore(Events::EVT_NEW_ACTIVITY_UPDATE, this, &DockLuckyStrike::Check); }

    void Check() { SetVisible(Hall::HasActivity(kActivity)); }
};

REEF_COMPONENT(DockLuckyStrike);

}  // namespace reef
