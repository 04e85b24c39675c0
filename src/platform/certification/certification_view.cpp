/*
 * Chooses the window that the player's certification state calls for: a form, the SDK's own view
 * or a limit tip. Events and the component's start lead to the check, which shows at most one
 * window. When a form is destroyed, its event starts a delayed second check, and that takes the
 * player from the real-name form to the binding form. Decisions read Certificate::inst at that
 * moment, so it must be updated before the events are raised.
 */
#include "platform/certification/certification_view.h"

#include "core/events/account_events.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "platform/bridge/account_service.h"
#include "platform/bridge/framework.h"
#include "platform/certification/certification_windows.h"
#include "player/me.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_certification";
// In seconds. The full check after a closed form waits for both in turn, about 0.15 in total.
constexpr float kReopenDelay = 0.05f, kCheckDelay = 0.1f;

// A null section leaves the tip as it was loaded, which is how OnTip treats an unknown kind.
void ShowTip(void (CertificationTip::*section)()) {
    const Ref<CertificationTip> tip = UIPopup::Load<CertificationTip>(kBundle, "auth_limit_tip1", true);
    if (tip && section) (*tip.*section)();
}

}  // namespace

REEF_COMPONENT(CertificationView);

void CertificationView::Describe(Members<CertificationView>& m) {
    m.Base<Component>();
    m.Method("CheckCertification", &CertificationView::CheckCertification);
}

void CertificationView::OnEnable() {
    Hear(Events::EVT_CERTIFICATION_TIP, &CertificationView::OnTip);
    Hear(Events::EVT_CERTIFICATION_UPDATE, &CertificationView::CheckCertification);
    Hear(Events::EVT_CERTIFICATION_OPEN, &CertificationView::OnOpen);
    Hear(Events::EVT_CERTIFICATION_CLOSE, &CertificationView::OnClose);
    Hear(Events::EVT_CERTIFICATION_DESTROY, &CertificationView::OnWindowDestroyed);
}

void CertificationView::CheckCertification() {
    // The first match wins, so the order is a priority: an unverified player sees only the form,
    // and a verified minor gets the adult limit and never reaches the binding question.
    const Certificate& state = Certificate::inst;
    if (!state.verified) return ShowCertificationView(CertificationKind::RealName);
    if (!state.certificationComplete()) return ShowTip(&CertificationTip::ShowUncomplete);
    if (!state.is_adult) return ShowTip(&CertificationTip::ShowAdultLimit);
    if (Me::userType == 0 && state.disableGuestAccount && !state.isBindPhone) {
        ShowCertificationView(CertificationKind::BindMobile);
    }
}

void CertificationView::ShowCertificationView(CertificationKind kind) {
    // Only the last branch records `window`. The SDK's view and "certificationNew" are therefore
    // not destroyed by OnClose.
    if (kind == CertificationKind::RealName && Global::realNameSdk != AccountService::kOwnRealNameSdk) {
        Sdk().showSDKAuthView(Global::realNameSdk);
    } else if (kind == CertificationKind::RealName && Certificate::certificationNew) {
        UIPopup::Load(kBundle, "certificationNew", true);
    } else if (const Ref<Certification> form = UIPopup::Load<Certification>(kBundle, "certification", true)) {
        form->ShowCertification(kind);
        window = &form->Object();
    }
}

void CertificationView::OnTip(const Args& args) {
    switch (args.Get<CertificationTipKind>(0)) {
        case CertificationTipKind::LoginLimit: return ShowTip(&CertificationTip::ShowLoginLimit);
        case CertificationTipKind::RechargeLimit: return ShowTip(&CertificationTip::ShowRechargeLimit);
        case CertificationTipKind::AdultLimit: return ShowTip(&CertificationTip::ShowAdultLimit);
        default: return ShowTip(nullptr);
    }
}

void CertificationView::OnOpen(const Args& args) { ShowCertificationView(args.Get<CertificationKind>(0)); }

// The reference is emptied before the destruction, so another close event does not reach for the
// same form again.
void CertificationView::OnClose() { Destroy(std::exchange(window, nullptr)); }

void CertificationView::OnWindowDestroyed(const Args& args) {
    // The kind is copied into the callback, because the event's arguments need not outlive this
    // call.
    CallAfter(kReopenDelay, [this, closed = args.Get<CertificationKind>(0)] { CheckAgain(closed); });
}

void CertificationView::CheckAgain(CertificationKind closed) {
    const Certificate& state = Certificate::inst;
    if (!state.verified) return ShowCertificationView(CertificationKind::RealName);
    // Tied to the real-name form, so that closing the binding form does not reopen it by this
    // rule. CheckCertification can still ask for it when guest accounts are disabled.
    if (closed == CertificationKind::RealName && state.isNeedBindNumber && !state.isBindPhone) {
        return ShowCertificationView(CertificationKind::BindMobile);
    }
    CallAfter(kCheckDelay, &CertificationView::CheckCertification);
}

}  // namespace reef
