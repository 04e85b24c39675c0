// The dock button that counts down the time left for certifying, and then for binding a number.

#include "battle/protocol/game.h"
#include "core/events/account_events.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "core/utils/server_clock.h"
#include "engine/widgets/text.h"
#include "platform/bridge/framework.h"
#include "platform/certification/certificate.h"
#include "player/me.h"
#include "ui/docks/dock.h"

namespace reef {

// Decides whether the button is on the dock and with which prefab. The counting itself is the work
// of CertificationButton.
class DockCert final : public Dock {
public:
    DockCert() : Dock("ui_certification", "btnCertification", Position::Left, 1, false) {}

private:
    // A mobile of zero or less counts as no number. A binding already noted in Certificate also
    // settles the matter, even if Me::mobile has not caught up.
    static bool WantsNumber() {
        return Me::mobile <= 0 && Certificate::inst.isNeedBindNumber && !Certificate::inst.isBindPhone;
    }

    void OnStart() override {
        EventCenter::Listen(Events::EVT_CERTIFICATION_REWARD, this, &DockCert::OnCertificationReward);
        EventCenter::Listen(Events::EVT_BIND_PHONE_REWARD, this, &DockCert::HideIfCertified);
        EventCenter::Listen(Events::EVT_CERTIFICATION_UPDATE, this, &DockCert::HideIfCertified);
        Sdk().CheckUserIdentify(Global::token, false, 0);
        // The position is settled before either Show() below. The choice rests on the state held
        // now; a later update event can only hide the button.
        pos = Game::playing ? Position::LeftNext : Position::Left;
        if (!Certificate::inst.verified && Certificate::leftTime > 0) return Show();
        if (WantsNumber() && Certificate::bindNumberleftTime > 0) ShowBinding();
    }

    void ShowBinding() {
        prefabName = "btnCertificationNumber";
        Show();
    }

    void HideIfCertified() {
        if (Certificate::inst.verified) Hide();
    }

    void OnCertificationReward() {
        // The certification button is hidden before ShowBinding changes the prefab name, so the
        // two do not overlap. If no number is wanted, Hide() runs whatever `verified` says.
        HideIfCertified();
        WantsNumber() ? ShowBinding() : Hide();
    }
};
REEF_COMPONENT(DockCert);

// Counts down either the time for certifying or the time for binding. Each tick writes the rest
// back to Certificate, so a button or form created later goes on from there and does not start
// anew.
class CertificationButton final : public Component {
public:
    static void Describe(Members<CertificationButton>& m) {
        m.Base<Component>();
        REEF_FIELDS(CertificationButton, leftTime);
        m.Method("OnButtonClick", &CertificationButton::OnButtonClick);
        m.Method("ResetCount", &CertificationButton::ResetCount);
    }

private:
    /// With these many seconds left, the form opens by itself.
    static constexpr int kFirstReminder = 1800, kLastReminder = 600;

    static void Open(CertificationKind kind) { EventCenter::Trigger(Events::EVT_CERTIFICATION_OPEN, {kind}); }

    void OnStart() override {
        const bool binding = Certificate::inst.verified;
        const int seconds = binding ? Certificate::bindNumberleftTime : Certificate::leftTime;
        // With no time left no timer starts, so the button just shows zero: it neither opens the
        // form nor destroys itself.
        if (seconds < 1) return ShowTime(0);
        Count(seconds, binding ? &CertificationButton::TickBinding : &CertificationButton::TickCertification);
    }

    void OnButtonClick() {
        Open(Certificate::inst.verified ? CertificationKind::BindMobile : CertificationKind::RealName);
    }

    // Moves a running button over to the binding time without creating a new one.
    void ResetCount() { Count(Certificate::bindNumberleftTime, &CertificationButton::TickBinding); }

    void Count(int seconds, void (CertificationButton::*tick)()) {
        // The previous timer has to go first, or the certification tick and the binding tick would
        // both run and write into different allowances from one deadline.
        CancelCalls();
        localEndTime = Utils::Tick() + int64_t{seconds} * kMsPerSecond;
        ShowTime(seconds);
        CallEvery(0, 1, tick);
    }

    void ShowTime(int seconds) { leftTime->SetText(CertificationCountdownText(seconds)); }

    /// Shows the seconds that are left and gives them. At their end the count stops.
    int Tick() {
        // Whole seconds, rounded towards zero: 1800999 ms gives 1800, and anything under 1000 ms
        // gives 0 and ends the count.
        const int left = static_cast<int>((localEndTime - Utils::Tick()) / kMsPerSecond);
        ShowTime(left);
        if (left <= 0) CancelCalls();
        return left;
    }

    void TickCertification() {
        // A player verified in the meantime is no longer prompted, and the button goes when the
        // time is up. Otherwise the form opens on a tick that reads 1800 or 600, and at the end.
        const int left = Certificate::leftTime = Tick();
        if (Certificate::inst.verified) {
            if (left <= 0) Destroy(Object());
        } else if (left <= 0 || left == kFirstReminder || left == kLastReminder) {
            Open(CertificationKind::RealName);
        }
    }

    void TickBinding() {
        // The rest is stored before the button is destroyed, so a button started afterwards finds
        // no time left.
        Certificate::bindNumberleftTime = Tick();
        if (Certificate::bindNumberleftTime <= 0) Destroy(Object());
    }

    Ref<Text> leftTime;
    int64_t localEndTime = 0;  ///< Unix milliseconds
};
REEF_COMPONENT(CertificationButton);

}  // namespace reef
