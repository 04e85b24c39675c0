/*
 * Supplies what the login panels share: the entrance animation, the request for another view, the
 * input rules and two base panels. The `Is` functions only test a text, while the `Require`
 * functions also show a message box on failure. `SmsPanel` extends `MobilePanel` with a cool-down:
 * `StartCoolDown` sets the expiry time, and `Update` polls it until sending is possible again.
 */
#include "platform/login/login_panel.h"

#include "core/actions/action.h"
#include "core/events/account_events.h"
#include "core/events/event_center.h"
#include "engine/io/prefs.h"
#include "engine/text/regex.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "platform/login/login_data.h"
#include "player/me.h"
#include "ui/notices/message_box.h"

namespace reef {
namespace {

constexpr float kPopStartScale = 0.2f, kPopPeakScale = 1.1f;
constexpr float kPopGrowSeconds = 0.13333334f, kPopSettleSeconds = 0.16666667f;
constexpr double kCoolDownSeconds = 60;
constexpr char kLastMobile[] = "login_mobile";

// Returns the condition unchanged, so checks can be joined with `&&`. The first one that fails
// then shows its message and the later ones stay silent.
bool Require(bool met, const char* complaint) {
    if (!met) MessageBox::Inst()->Show(complaint);
    return met;
}

}  // namespace

// Grows from 0.2 to 1.1 and settles at 1, in 0.3 seconds altogether. The depth starts at
// `startDepthScale` and reaches 1 in the first step.
void PlayPanelPopIn(ObjectRef panel, float startDepthScale) {
    panel->SetLocalScale({kPopStartScale, kPopStartScale, startDepthScale});
    RunAction(panel, GAction::Sequence(
                         GAction::ScaleTo(kPopGrowSeconds, kPopPeakScale, kPopPeakScale, 1)->Ease(EaseType::QuadOut),
                         GAction::ScaleTo(kPopSettleSeconds, 1)->Ease(EaseType::QuadIn)));
}

void ShowLoginView(std::string_view key) { EventCenter::Trigger(Events::SHOW_LOGIN_VIEW, {key}); }

namespace LoginRules {

bool IsMobile(std::string_view text) { return Regex(R"(^[1]+\d{10})").IsMatch(text); }
bool IsNewPassword(std::string_view text) { return Regex(R"((?=.*\d)(?=.*[a-zA-Z]).{6,})").IsMatch(text); }
bool IsUpgradeCode(std::string_view text) { return Regex(R"((?=.*\d).{6,})").IsMatch(text); }

bool RequirePrivacy() { return Require(Me::privacyChecked, "请阅读并同意《用户协议》和《隐私政策》"); }
bool RequireMobile(std::string_view text) { return Require(IsMobile(text), "手机号码格式不正确"); }
bool RequireNewPassword(std::string_view text) {
    return Require(IsNewPassword(text), "新密码必须包含字母和数字，6-20字符");
}
bool RequireUpgradeCode(std::string_view text) { return Require(IsUpgradeCode(text), "验证码输入错误"); }

}  // namespace LoginRules

void MobilePanel::Describe(Members<MobilePanel>& m) {
    m.Base<Component>();
    REEF_FIELDS(MobilePanel, mobile, backBtn);
    m.Method("mobile_check", &MobilePanel::mobile_check);
}

void MobilePanel::OnStart() {
    // Availability is read once, at the start; a later change in `LoginData` does not move the
    // button.
    if (backBtn) backBtn->SetActive(LoginData::inst.shanyanAvailable());
}

const std::string& MobilePanel::Number() const { return mobile->GetText(); }

void MobilePanel::mobile_check() {
    // An invalid number is ignored, which keeps the last valid one in the preferences.
    if (!LoginRules::IsMobile(Number())) return;
    Prefs::SetString(kLastMobile, Number());
    Prefs::Save();
}

void MobilePanel::PopInWithLastNumber() {
    PlayPanelPopIn(&Object());
    // The stored text is tested again before use. One that fails the rule leaves the input as it
    // is.
    if (const std::string last = Prefs::GetString(kLastMobile); LoginRules::IsMobile(last)) mobile->SetText(last);
}

void SmsPanel::Describe(Members<SmsPanel>& m) {
    m.Base<MobilePanel>();
    REEF_FIELDS(SmsPanel, vcode, sendBtn, sendDisableBtn, sendDisableTxt);
}

const std::string& SmsPanel::Code() const { return vcode->GetText(); }

void SmsPanel::StartCoolDown() {
    cdExpireTime = Time::Now() + kCoolDownSeconds;
    AllowSending(false);
}

void SmsPanel::AllowSending(bool allowed) {
    sendBtn->SetInteractable(allowed);
    sendBtn->Object().SetActive(allowed);
    sendDisableBtn->SetActive(!allowed);
}

void SmsPanel::Update() {
    if (sendBtn->Interactable()) return;
    // The cast drops the fraction: 59.4 seconds read as 59, and anything under one second becomes
    // 0, which ends the wait.
    const int remaining = static_cast<int>(cdExpireTime - Time::Now());
    // Every panel resets the label, so that the next cool-down cannot show the last one's "1秒" for a frame.
    sendDisableTxt->SetText(remaining > 0 ? fmt::format("{0}秒", remaining) : "获取验证码");
    if (remaining <= 0) AllowSending(true);
}

}  // namespace reef
