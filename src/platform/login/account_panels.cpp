// The login window's panels for accounts with a mobile number, and the window that gives a guest one.

#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "core/events/account_events.h"
#include "core/events/event_center.h"
#include "engine/io/prefs.h"
#include "engine/text/strings.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "platform/bridge/account_service.h"
#include "platform/bridge/framework.h"
#include "platform/login/login_panel.h"
#include "player/me.h"
#include "ui/notices/message_tip.h"

namespace reef {
namespace {

using namespace LoginRules;

// Called when a panel appears, not when a login succeeds, so the key names the panel last opened
// among those that call it. Saving at once keeps the choice even if the game ends before a login.
void RememberPanel(std::string_view key) {
    Prefs::SetString("last_login_type", key);
    Prefs::Save();
}

}  // namespace

// Login with number and password. Closing does not hide the panel but moves to the one-tap login.
class LoginByPassword final : public MobilePanel {
public:
    static void Describe(Members<LoginByPassword>& m) {
        m.Base<MobilePanel>();
        REEF_FIELDS(LoginByPassword, password);
        m.Method("OnClickLogin", &LoginByPassword::OnClickLogin);
        m.Method("OnCloseBtn", &LoginByPassword::OnCloseBtn);
        m.Method("OnForgetBtn", &LoginByPassword::OnForgetBtn);
    }

private:
    void OnEnable() override {
        PopInWithLastNumber();
        RememberPanel(LoginView::kPassword);
    }

    void OnClickLogin() {
        // The checks stop at the first failure, so the number is not looked at until the privacy
        // rule is met. The begin report below therefore counts only attempts that are really sent.
        if (!RequirePrivacy() || !RequireMobile(Number())) return;
        BI::Inst().ReportBi(BIEvents::SDK_LOGIN_BEGIN);
        Sdk().sdkLoginWithPassword(Number(), password->GetText(), "");
    }

    void OnCloseBtn() { ShowLoginView(AccountService::kOneTapLogin); }
    void OnForgetBtn() { ShowLoginView(LoginView::kResetPassword); }

    Ref<InputField> password;
};
REEF_COMPONENT(LoginByPassword);

// Login with number and SMS code. Its two send handlers differ in the SDK request they use and in
// which checks come before it.
class LoginByVcode final : public SmsPanel {
public:
    static void Describe(Members<LoginByVcode>& m) {
        m.Base<SmsPanel>();
        m.Method("OnSendVcode", &LoginByVcode::OnSendVcode);
        m.Method("OnV5SendVcode", &LoginByVcode::OnV5SendVcode);
        m.Method("OnClickLoginBtn", &LoginByVcode::OnClickLoginBtn);
        m.Method("OnCloseBtn", &LoginByVcode::OnCloseBtn);
    }

private:
    void OnEnable() override {
        PopInWithLastNumber();
        RememberPanel(LoginView::kVcode);
    }

    void OnSendVcode() {
        if (!RequirePrivacy() || !RequireMobile(Number())) return;
        // The cool-down is handed over as the callback instead of being started by the press, so
        // it waits for the SDK to call back.
        Sdk().getLoginVerifyCode(Number(), {this, &LoginByVcode::StartCoolDown});
    }

    void OnV5SendVcode() {
        // Only the privacy rule is checked here; the number goes to the SDK as typed.
        if (RequirePrivacy()) Sdk().getV5LoginVerifyCode(Number(), {this, &LoginByVcode::StartCoolDown});
    }

    void OnClickLoginBtn() {
        if (!RequirePrivacy()) return;
        // Reported before the number is checked, so here a malformed number also counts as a begun
        // login, unlike in LoginByPassword.
        BI::Inst().ReportBi(BIEvents::SDK_LOGIN_BEGIN);
        if (RequireMobile(Number())) Sdk().sdkLoginWithCode(Number(), Code());
    }

    void OnCloseBtn() { ShowLoginView(AccountService::kOneTapLogin); }
};
REEF_COMPONENT(LoginByVcode);

/// Binds a number to the account that has just logged in.
class BindByVcode final : public SmsPanel {
public:
    static void Describe(Members<BindByVcode>& m) {
        m.Base<SmsPanel>();
        m.Method("OnSendVcodeV5", &BindByVcode::OnSendVcodeV5);
        m.Method("OnClickLoginBtn", &BindByVcode::OnClickLoginBtn);
        m.Method("OnCloseBtnClick", &BindByVcode::OnCloseBtnClick);
    }

private:
    void OnEnable() override { PopInWithLastNumber(); }
    void OnStart() override { BI::Inst().ReportBi(BIEvents::BEGIN_BIND_MOBILE); }

    void OnSendVcodeV5() {
        if (RequirePrivacy()) Sdk().getV5LoginVerifyCode(Number(), {this, &BindByVcode::OnCodeSent});
    }

    void OnCodeSent() {
        // Wraps the usual cool-down so that a sent code is also reported. The login panels pass
        // StartCoolDown directly.
        StartCoolDown();
        BI::Inst().ReportBi(BIEvents::BIND_MOBILE_VCODE);
    }

    void OnClickLoginBtn() {
        if (!RequirePrivacy() || !RequireMobile(Number())) return;
        // The number is copied at the press, so editing the field while the request is under way
        // cannot change what is stored. The callback does not capture the panel, so it does not
        // depend on the panel still being there.
        const auto onBound = [number = Number()] {
            // Stored before the start view is asked for, so whatever that event brings up finds
            // the new number. A text that does not parse leaves the old number in place.
            Me::mobile = Strings::TryParseLong(number).value_or(Me::mobile);
            EventCenter::Trigger(Events::SHOW_START_VIEW);
            BI::Inst().ReportBi(BIEvents::BIND_MOBILE_SUCCESS);
        };
        Sdk().bindMobile(Number(), Code(), std::to_string(Me::userId), onBound);
    }

    void OnCloseBtnClick() {
        // The account is already logged in at this point, so backing out of the binding has to log
        // it out before the code login is shown again.
        Me::ForceLogout();
        ShowLoginView(LoginView::kVcode);
    }
};
REEF_COMPONENT(BindByVcode);

// Sets a new password with the help of an SMS code. Unlike the two login panels it neither fills
// in the last number nor records itself as the last login type.
class ResetPassword final : public SmsPanel {
public:
    static void Describe(Members<ResetPassword>& m) {
        m.Base<SmsPanel>();
        REEF_FIELDS(ResetPassword, new_passwdIF, clearFlags);
        m.Method("clearText", &ResetPassword::clearText);
        m.Method("OnSendVcode", &ResetPassword::OnSendVcode);
        m.Method("OnClickLoginBtn", &ResetPassword::OnClickLoginBtn);
        m.Method("OnPasswdEndEdit", &ResetPassword::OnPasswdEndEdit);
        m.Method("OnMobileEndEdit", &ResetPassword::OnMobileEndEdit);
        m.Method("OnCloseBtn", &ResetPassword::OnCloseBtn);
    }

private:
    static constexpr char kClear[] = "clear";

    void OnEnable() override {
        PlayPanelPopIn(&Object());
        // Only the password and the code are emptied; the mobile number stays. Without the mark, a
        // panel shown again keeps what was typed.
        if (clearFlags != kClear) return;
        new_passwdIF->SetText("");
        vcode->SetText("");
    }

    /// The next showing empties the password and the code.
    void clearText() { clearFlags = kClear; }

    const std::string& Password() const { return new_passwdIF->GetText(); }

    void OnSendVcode() {
        // The new password is checked even though only a code is requested, so no message is sent
        // for a password that OnClickLoginBtn would then refuse.
        if (!RequirePrivacy() || !RequireNewPassword(Password()) || !RequireMobile(Number())) return;
        Sdk().getLoginVerifyCode(Number(), {this, &ResetPassword::StartCoolDown});
    }

    void OnClickLoginBtn() {
        if (RequirePrivacy() && RequireNewPassword(Password())) Sdk().sdkResetPassword(Number(), Password(), Code());
    }

    // The result is dropped: leaving the field runs the rule early, but nothing is blocked until a
    // button is pressed. The same goes for the number below.
    void OnPasswdEndEdit() { RequireNewPassword(Password()); }
    void OnMobileEndEdit() { RequireMobile(Number()); }
    void OnCloseBtn() { ShowLoginView(LoginView::kPassword); }

    Ref<InputField> new_passwdIF;
    std::string clearFlags;
};
REEF_COMPONENT(ResetPassword);

/// Makes a guest's account one that a mobile number reaches.
class AccountUpgrade final : public SmsPanel {
public:
    static void Describe(Members<AccountUpgrade>& m) {
        m.Base<SmsPanel>();
        REEF_FIELDS(AccountUpgrade, tips);
        m.Method("OnClickSendBtn", &AccountUpgrade::OnClickSendBtn);
        m.Method("OnClickOkBtn", &AccountUpgrade::OnClickOkBtn);
        m.Method("OnMobileEndEdit", &AccountUpgrade::OnMobileEndEdit);
        m.Method("OnClickCloseBtn", &AccountUpgrade::OnClickCloseBtn);
    }

private:
    // Shows the id that OnClickOkBtn sends with the binding, so the player can see which account
    // gets the number.
    void OnStart() override { tips->SetText("您正在绑定用户ID: " + std::to_string(Me::userId)); }

    void OnClickSendBtn() {
        if (RequireMobile(Number())) Sdk().getV5LoginVerifyCode(Number(), {this, &AccountUpgrade::StartCoolDown});
    }

    void OnClickOkBtn() {
        // The number is checked before the code, and the code has a rule of its own in this
        // window.
        if (!RequireMobile(Number()) || !RequireUpgradeCode(Code())) return;
        // Holds a reference to the window instead of `this`, since the player can close the window
        // before the answer comes. The number is again the one that was sent, not what the field
        // holds later.
        const auto onBound = [window = ObjectRef(&Object()), number = Number()] {
            // A text that does not parse gives 0 here, which DockCert takes as having no number,
            // whereas BindByVcode keeps the previous value.
            Me::mobile = Strings::TryParseLong(number).value_or(0);
            MessageTip::Inst()->Show("升级账号成功");
            Destroy(window);
        };
        Sdk().bindMobile(Number(), Code(), std::to_string(Me::userId), onBound);
    }

    void OnMobileEndEdit() { RequireMobile(Number()); }
    void OnClickCloseBtn() { Destroy(Object()); }

    Ref<Text> tips;
};
REEF_COMPONENT(AccountUpgrade);

/// The panel of further login types.
class LoginByMore final : public Component {
public:
    static void Describe(Members<LoginByMore>& m) {
        m.Base<Component>();
        m.Method("OnCloseBtn", &LoginByMore::OnCloseBtn);
    }

private:
    void OnEnable() override { PlayPanelPopIn(&Object()); }
    // Goes back one step, to the code login, whose own close button leads on to the one-tap login.
    void OnCloseBtn() { ShowLoginView(LoginView::kVcode); }
};
REEF_COMPONENT(LoginByMore);

}  // namespace reef
