// The discount offer's button on the dock bars, with the time that the offer has left.

#include "activities/chance/dole_data.h"
#include "battle/protocol/game.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/utils/server_clock.h"
#include "core/utils/time_format.h"
#include "engine/widgets/text.h"
#include "net/requests/rewards.h"
#include "ui/docks/dock.h"
#include "ui/windows/ui_popup.h"

namespace reef {

// Counts the offer down once a second. When the time is up it triggers EVT_DOLE_END, on which
// DockDole hides the button.
class DoleBtn final : public Component {
public:
    static void Describe(Members<DoleBtn>& m) {
        REEF_FIELDS(DoleBtn, countdown);
        m.Method("OnBtnDole", &DoleBtn::OnBtnDole);
    }

private:
    void OnStart() override {
        Refresh();
        CallEvery(1, 1, &DoleBtn::Tick);
    }

    // Without an offer this is 0, which the next Tick treats as an offer that has ended.
    int64_t Left() const { return DoleData::info ? DoleData::info->endTime - Utils::GetTimeStamp() : 0; }
    void Refresh() { countdown->SetText(Utils::FormatCountdown(Left())); }

    void Tick() {
        if (Left() <= 0) {
            // The repeating call is cancelled first, so the end is announced once and not again
            // each second.
            CancelCall(&DoleBtn::Tick);
            return EventCenter::Trigger(Events::EVT_DOLE_END);
        }
        Refresh();
    }

    void OnBtnDole() { UIPopup::Load("ui_dole", "dole_main", true); }

    Ref<Text> countdown;
};

/// There while an offer runs.
class DockDole final : public Dock {
public:
    DockDole() : Dock("ui_dole", "dole_btn", Position::Left, 3, false) {}

private:
    void OnStart() override {
        // Listening starts before the requests go out, so that no answer can come unheard.
        EventCenter::Listen(Events::EVT_DOLE_UPDATE, this, &DockDole::OnUpdate);
        EventCenter::Listen(Events::EVT_DOLE_END, this, &DockDole::OnEnd);
        NetSender::DoleUpdate();
        NetSender::DoleReels();
        // The constructor's position is only a default; during a game the button takes the
        // neighbouring place.
        pos = Game::playing ? Position::LeftNext : Position::Left;
        // An offer may be known already from an earlier update; the button then need not wait for
        // the answer.
        if (DoleData::IsRunning()) Show();
    }

    void OnDestroy() override {
        EventCenter::Ignore(Events::EVT_DOLE_UPDATE, this, &DockDole::OnUpdate);
        EventCenter::Ignore(Events::EVT_DOLE_END, this, &DockDole::OnEnd);
    }

    void OnUpdate() { SetVisible(DoleData::IsRunning()); }
    void OnEnd() { Hide(); }
};

REEF_COMPONENT(DoleBtn);
REEF_COMPONENT(DockDole);

}  // namespace reef
