/*
 * Checks what the player types into the real-name and binding forms, sends it to the account
 * service and applies the service's consent. A button press goes from the window to Certify or
 * BindMobile, and the answer comes back later as an SDK event that the window hears. The handler
 * then updates Certificate, asks for the reward and raises the close event. Closing is only
 * requested here: CertificationView destroys the window, and OnDestroy reports which form is gone,
 * so the state must be up to date before the close event.
 */
#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "core/events/account_events.h"
#include "core/events/event_center.h"
#include "core/utils/input_checks.h"
#include "core/utils/server_clock.h"
#include "core/utils/ui_helpers.h"
#include "engine/text/strings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "lobby/header/lobby_state.h"
#include "net/requests/account.h"
#include "platform/bridge/framework.h"
#include "platform/bridge/sdk_events.h"
#include "platform/certification/certification_windows.h"
#include "player/me.h"
#include "ui/notices/message_tip.h"

namespace reef {
namespace {

constexpr int kCodeCoolDownSeconds = 60;
constexpr int kBindingSeconds = 1800;
constexpr int kAgeOfMajority = 18;

/// By the birthday in the identity number, which holds until the service's next check answers.
bool IsAdult(std::string_view id) {
    if (!Utils::CheckIDCard18(id)) return true;  // the short numbers ended with the last century
    // Text in the form yyyyMMdd sorts like the dates it stands for, so plain string comparison is
    // enough. On 10 May 2024 the latest birth is 20060510: a birthday of 20060510 counts as adult,
    // 20060511 does not.
    DateTime latestBirth = DateTime::Now();
    latestBirth.year -= kAgeOfMajority;
    return id.substr(6, 8) <= latestBirth.Format("yyyyMMdd");
}

}  // namespace

namespace CertificationForm {

bool IsIdentityNumber(std::string_view text) { return Utils::CheckIDCard15(text) || Utils::CheckIDCard18(text); }

// True means only that the request was handed over. Success is learned from
// MSG_BIND_SNS_INFO_SUCCESS, so callers must not mark the number as bound on this result.
bool BindMobile(const std::string& number, const std::string& code) {
    if (!Utils::CheckPhoneNumberFormat(number) || !Utils::CheckVerificationCodeFormat(code)) {
        MessageTip::Inst()->Show("手机号验证码错误");
        return false;
    }
    Sdk().binbSnid(number, code, std::to_string(Me::userId));
    return true;
}

// The name goes on as typed; only the number is checked. The report follows the request, so a
// refused number is not counted as an attempt.
bool Certify(const std::string& name, const std::string& id) {
    if (!IsIdentityNumber(id)) {
        MessageTip::Inst()->Show("您输入的实名信息有误，请仔细核对输入是否正确");
        return false;
    }
    Sdk().DoUserIdentify(name, id);
    BI::Inst().ReportBi(BIEvents::DO_CHECK_USER_IDENTIFIER);
    return true;
}

void OnCertified(const std::string& id) {
    // The state is set before the close event, because the destruction of the form makes
    // CertificationView read `verified` again, and a false value there would open the form once
    // more.
    Certificate::inst.SetCertificationData(true, IsAdult(id), 0, 0);
    // Starts the second allowance, which CertificationButton counts down once the player is
    // verified: 1800 seconds, shown as "30:00".
    Certificate::bindNumberleftTime = kBindingSeconds;
    Sdk().ReportCertificate();
    NetSender::CertificationReward();
    EventCenter::Trigger(Events::EVT_CERTIFICATION_CLOSE);
    BI::Inst().ReportBi(BIEvents::USER_IDENTIFIED_SUCCESS);
}

}  // namespace CertificationForm

REEF_EXPOSE(CertificationForm, s) {
    s.Function("Certify", &CertificationForm::Certify);
    s.Function("OnCertified", &CertificationForm::OnCertified);
}

REEF_COMPONENT(Certification);

void Certification::Describe(Members<Certification>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(Certification, step1, step2, fullName, id, phone, code, btnClose, textLeftTime, btnBack, btnCode,
                btnText);
    m.Method("OnBtnReward", &Certification::OnBtnReward);
    m.Method("OnSendVcodeBtn", &Certification::OnSendVcodeBtn);
    m.Method("OnSendBindPhone", &Certification::OnSendBindPhone);
    // The back button and the close button share one handler, so both merely ask for the window to
    // be closed.
    m.Method("BtnBack", &Certification::OnBtnClose);
    m.Method("OnBtnClose", &Certification::OnBtnClose);
}

void Certification::OnStart() {
    btnBack->SetActive(Certificate::new_certification);
    // The handler outlives this call, so it keeps the pointer by value. The pointer leads to a
    // string of this window, and the handler is registered under the same window.
    const auto mirror = [this](Ref<InputField> input, std::string* copy) {
        input->onValueChanged.Add({this, [copy](const std::string& text) { *copy = text; }});
    };
    mirror(fullName, &nameStr);
    mirror(id, &idStr);
    mirror(phone, &phoneStr);
    mirror(code, &codeStr);
}

void Certification::OnEnable() {
    Hear(SdkEvents::MSG_BIND_SNS_INFO_SUCCESS, &Certification::OnBound);
    Hear(SdkEvents::DO_USERIDENTIFY_SUCCESS, &Certification::OnIdentified);
    Hear(Events::EVT_CERTIFICATION_REWARD, &Certification::OnCertificationReward);
    Hear(Events::EVT_BIND_PHONE_REWARD, &Certification::OnBindPhoneReward);
}

void Certification::OnDisable() {
    LobbyPopNotice::inst.ShowNotice();
    WindowBase::OnDisable();
}

void Certification::OnDestroy() {
    WindowBase::OnDestroy();
    // The kind travels with the event because CheckAgain goes on to the binding form only after
    // the real-name form.
    EventCenter::Trigger(Events::EVT_CERTIFICATION_DESTROY, {certType});
}

// Must be called once the window is loaded: it picks the visible step, and the stored kind later
// decides what OnBtnReward sends. The binding form has no deadline, so it returns before the
// countdown and the view report.
void Certification::ShowCertification(CertificationKind kind) {
    certType = kind;
    const bool realName = kind == CertificationKind::RealName;
    step1->SetActive(realName);
    step2->SetActive(!realName);
    // The first field of the step takes the keys, and shows its caret, as the step appears.
    (realName ? fullName : phone)->Focus();
    if (!realName) return;
    CallEvery(1, 1, &Certification::CountDown);
    // A deadline is kept instead of a counter, so a late tick does not lengthen the time. The
    // widening matters: the initial 20200819 seconds make 20,200,819,000 milliseconds, far beyond
    // a 32-bit int.
    localEndTime = Utils::Tick() + int64_t{Certificate::leftTime} * kMsPerSecond;
    if (Certificate::leftTime <= 0) ForbidClosing();
    textLeftTime->SetText(CertificationCountdownText(Certificate::leftTime));
    BI::Inst().ReportBi(BIEvents::SHOW_USER_IDENTIFIER_VIEW);
}

void Certification::CountDown() {
    // The division drops the fraction: 1999 ms left reads as 1, and 999 ms as 0, which already
    // ends the count. Certificate::leftTime is not written here; CertificationButton does that.
    const int64_t left = (localEndTime - Utils::Tick()) / kMsPerSecond;
    if (left > 0) return textLeftTime->SetText(CertificationCountdownText(left));
    ForbidClosing();
    textLeftTime->SetText("0秒");
    CancelCall(&Certification::CountDown);
}

void Certification::ForbidClosing() {
    btnClose->Object().SetActive(false);
    DelBackKey();
}

// One button serves both forms. After a refusal only the copy is emptied, while the field keeps
// its text for the player to correct.
void Certification::OnBtnReward() {
    if (certType != CertificationKind::RealName) {
        // A mistyped number leaves Me::mobile alone: zeroing it would forget a number that the account still holds.
        if (!CertificationForm::BindMobile(phoneStr, codeStr)) codeStr.clear();
    } else if (!CertificationForm::Certify(nameStr, idStr)) {
        idStr.clear();
    }
}

// Unlike OnBtnReward, this ignores the result and keeps the code after a refusal.
void Certification::OnSendBindPhone() { CertificationForm::BindMobile(phoneStr, codeStr); }

void Certification::OnSendVcodeBtn() {
    // The flag is raised by OnCodeSent and not by the press, so a request that never succeeds does
    // not lock the button for the cool-down.
    if (isBtnClick) return;
    if (!Utils::CheckPhoneNumberFormat(phoneStr)) return MessageTip::Inst()->Show("手机号填写错误");
    Sdk().getV5LoginVerifyCode(phoneStr, {this, &Certification::OnCodeSent});
}

void Certification::OnCodeSent() {
    Utils::SetGray(btnCode->GetComponent<Graphic>());
    Utils::SetGray(btnText);
    isBtnClick = true;
    countDownTime = kCodeCoolDownSeconds;
    btnText->SetText(fmt::format("{}秒", countDownTime));
    CancelCall(&Certification::CountCode);  // two requests may have been under way
    CallEvery(0, 1, &Certification::CountCode);
}

void Certification::CountCode() {
    // Decrements first: the calls after a start at 60 show 59, 58 and so on down to 1, and the
    // sixtieth restores the button and stops the timer.
    if (--countDownTime > 0) return btnText->SetText(fmt::format("{}秒", countDownTime));
    Utils::SetNormal(btnCode->GetComponent<Graphic>());
    Utils::SetNormal(btnText);
    btnText->SetText("发送验证码");
    CancelCall(&Certification::CountCode);
    isBtnClick = false;
}

void Certification::OnBtnClose() { EventCenter::Trigger(Events::EVT_CERTIFICATION_CLOSE); }

void Certification::OnIdentified() { CertificationForm::OnCertified(idStr); }

void Certification::OnBound() {
    // If the text does not parse as a number, the old value stays. The flag below is set before
    // closing, since the check that follows the window's destruction reads it.
    Me::mobile = Strings::TryParseLong(phoneStr).value_or(Me::mobile);
    Certificate::inst.isBindPhone = true;
    NetSender::BindPhoneReward();
    OnBtnClose();
}

void Certification::OnCertificationReward() {
    MessageTip::Inst()->Show("实名认证奖励已经发送到您的邮箱，请注意查收！");
    OnBtnClose();
}

void Certification::OnBindPhoneReward() {
    Certificate::inst.isBindPhone = true;
    OnBtnClose();
}

}  // namespace reef
