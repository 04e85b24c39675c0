// The windows that tell of a limit, and the login bundle's older real-name window that one of them leads to.

#include "boot/scenes/scene_loading.h"
#include "core/events/account_events.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "core/utils/input_checks.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "net/net_monitor.h"
#include "platform/bridge/account_service.h"
#include "platform/bridge/framework.h"
#include "platform/bridge/sdk_events.h"
#include "platform/certification/certification_windows.h"
#include "platform/login/login_panel.h"
#include "ui/notices/message_box.h"
#include "ui/notices/message_tip.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

// The way out for a player who may not go on. The connection is closed before the scene is
// replaced.
void LeaveToLogin() {
    NetMonitor::Inst().Close();
    SceneLoading::LoadScene("login");
}

// Each section is switched on or off explicitly, so a window that showed another section before
// ends up with just the requested one. A section missing from the list keeps its state, and every
// listed section must exist, for there is no null check.
void ShowOneOf(std::initializer_list<ObjectRef> sections, ObjectRef shown) {
    for (const ObjectRef& section : sections) section->SetActive(section == shown);
}

}  // namespace

REEF_COMPONENT(CertificationTip);

void CertificationTip::Describe(Members<CertificationTip>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(CertificationTip, gameLimit, loginLimit, rechargeLimit, uncomplete, adultLimit, btnClose1, btnClose2,
                btnClose3, btnClose4);
    // Six button names share one handler: for the tip, "later", "back" and the numbered close
    // buttons all mean no more than removing it.
    for (const char* button :
         {"OnAuthLaterBtnClick", "OnBackAuthBtnClick", "OnBtnClose1", "OnBtnClose2", "OnBtnClose3", "OnBtnClose4"}) {
        m.Method(button, &CertificationTip::Dismiss);
    }
    m.Method("OnAuthNowBtnClick", &CertificationTip::OnAuthNowBtnClick);
    m.Method("OnExitGameBtnClick", &CertificationTip::OnExitGameBtnClick);
    m.Method("OnCloseBtn", &CertificationTip::OnCloseBtn);
    // The plus turns the captureless lambda into a plain function pointer. The panel to animate is
    // given by the caller.
    m.Method(
        "OnShowAction", +[](CertificationTip&, ObjectRef panel) { PlayPanelPopIn(panel, 0.2f); });
}

// The close button is optional, so `closable` has an effect only where a button is bound. The list
// includes gameLimit, which none of the methods below shows, so that it is always hidden.
void CertificationTip::ShowOnly(ObjectRef section, ObjectRef closeButton, bool closable) {
    ShowOneOf({gameLimit, loginLimit, rechargeLimit, uncomplete, adultLimit}, section);
    if (closeButton) closeButton->SetActive(closable);
}

void CertificationTip::ShowLoginLimit() { ShowOnly(loginLimit, btnClose2, Certificate::login_auth_tip); }

void CertificationTip::ShowRechargeLimit() { ShowOnly(rechargeLimit, btnClose3, Certificate::recharge_auth_tip); }

void CertificationTip::ShowAdultLimit() {
    ShowOnly(adultLimit, btnClose4, Certificate::game_adult);
    // The back key is taken away even when game_adult lets the close button appear, so that button
    // is then the way to dismiss the tip.
    DelBackKey();
}

void CertificationTip::ShowUncomplete() {
    // An empty reference stands for the close button, so none is touched here and the `false` has
    // no effect.
    ShowOnly(uncomplete, {}, false);
    DelBackKey();
}

void CertificationTip::Dismiss() { Destroy(Object()); }

// Nothing after Dismiss() touches a member. The event makes CertificationView pick the form, which
// may be the SDK's view, so this window need not know which one is in use.
void CertificationTip::OnAuthNowBtnClick() {
    Dismiss();
    EventCenter::Trigger(Events::EVT_CERTIFICATION_OPEN, {CertificationKind::RealName});
}

// Besides removing the tip, this closes the certification form that CertificationView may hold
// open. It does not leave the scene.
void CertificationTip::OnExitGameBtnClick() {
    Dismiss();
    EventCenter::Trigger(Events::EVT_CERTIFICATION_CLOSE);
}

// Unlike the numbered close buttons, this one ends the session and goes back to the login scene.
void CertificationTip::OnCloseBtn() {
    CloseWindow();
    LeaveToLogin();
}

// Real-name window with four panels, of which one is visible at a time. A bound number leads on to
// the identity panel, and a confirmed identity closes the window with a message.
class Authentication final : public WindowBase {
public:
    static void Describe(Members<Authentication>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(Authentication, tips_text, tips_panel, vcode_panel, card_panel, ok_panel, mobileIF, vcode,
                    user_name, icard, closeBtn);
        // The property has no storage of its own: reading and writing go straight to the text
        // widget.
        m.Property("tips", &Authentication::Tips, &Authentication::SetTips).NotCloned();
        m.Method("OnCloseBtn", &Authentication::OnCloseBtn);
        m.Method("OnGoBtn", &Authentication::OnGoBtn);
        m.Method("OnSendVcodeBtn", &Authentication::OnSendVcodeBtn);
        m.Method("OnBindUserBtn", &Authentication::OnBindUserBtn);
        m.Method("OnUserIdentify", &Authentication::OnUserIdentify);
    }

private:
    void OnStart() override {
        DelBackKey();
        // The fields take no keys before the window has started.
        FocusFirstField();
    }

    void OnEnable() override {
        Hear(SdkEvents::MSG_BIND_SNS_INFO_SUCCESS, &Authentication::ShowIdentityPanel);
        Hear(SdkEvents::DO_USERIDENTIFY_SUCCESS, &Authentication::OnIdentified);
        // In the login scene the player starts with the explanation and can close the window.
        // Elsewhere the identity panel comes at once, and an unverified player gets no close
        // button. This is decided on enabling and not updated afterwards.
        const bool atLogin = Global::currentScene == "login";
        // A certified player is let out again.
        closeBtn->SetActive(atLogin || Certificate::inst.verified);
        ShowPanel(atLogin ? tips_panel : card_panel);
    }

    const std::string& Tips() const { return tips_text->GetText(); }
    void SetTips(const std::string& tips) { tips_text->SetText(tips); }
    void ShowPanel(ObjectRef panel) {
        ShowOneOf({tips_panel, vcode_panel, card_panel, ok_panel}, panel);
        FocusFirstField();
    }
    /// A form's first field takes the keys, and shows its caret, as the form appears.
    void FocusFirstField() {
        // Asks which panel is active because this also runs from OnStart, where no panel is passed
        // in. The other two panels have no field to focus.
        if (card_panel->ActiveSelf()) user_name->Focus();
        if (vcode_panel->ActiveSelf()) mobileIF->Focus();
    }
    void ShowIdentityPanel() { ShowPanel(card_panel); }

    /// Destroyed as well, or the layer would count it as open and refuse it the next time.
    void GoAway() {
        Object().SetActive(false);
        Destroy(Object());
    }

    void OnCloseBtn() {
        GoAway();
        // Closing without certification costs the session. A verified player stays in the current
        // scene.
        if (!Certificate::inst.verified) LeaveToLogin();
    }

    void OnGoBtn() {
        // With another real-name SDK its own view takes over, and this window stays open beneath
        // the request.
        Global::realNameSdk == AccountService::kOwnRealNameSdk ? ShowIdentityPanel()
                                                               : Sdk().showSDKAuthView(Global::realNameSdk);
    }

    void OnSendVcodeBtn() {
        if (!Utils::CheckPhoneNumberFormat(mobileIF->GetText())) return MessageTip::Inst()->Show("手机号验证码错误");
        // No callback is passed, so this window does not react when the code has been sent.
        Sdk().getV5LoginVerifyCode(mobileIF->GetText(), {});
    }

    // The result can be ignored: BindMobile has already told the player of malformed input, and
    // the fields keep their text.
    void OnBindUserBtn() { CertificationForm::BindMobile(mobileIF->GetText(), vcode->GetText()); }

    void OnUserIdentify() {
        // Shares the number check with CertificationForm::Certify but not its other steps: the
        // refusal appears in a message box instead of a toast, and no attempt is reported.
        if (!CertificationForm::IsIdentityNumber(icard->GetText())) {
            return MessageBox::Inst()->Show("身份证格式错误,请检查您的输入！");
        }
        Sdk().DoUserIdentify(user_name->GetText(), icard->GetText());
    }

    void OnIdentified() {
        MessageBox::Inst()->Show("恭喜您实名认证通过，奖励已发送至您的邮箱，请注意查收！");
        GoAway();
    }

    Ref<Text> tips_text;
    ObjectRef tips_panel, vcode_panel, card_panel, ok_panel, closeBtn;
    Ref<InputField> mobileIF, vcode, user_name, icard;
};
REEF_COMPONENT(Authentication);

// A smaller relative of CertificationTip with three sections. It has no closing rules, and it
// leads to the "authentication" window directly instead of raising the open event.
class AuthLimit final : public Component {
public:
    static void Describe(Members<AuthLimit>& m) {
        m.Base<Component>();
        REEF_FIELDS(AuthLimit, gameLimit, loginLimit, rechargeLimit);
        m.Method("ShowLoginLimit", &AuthLimit::ShowLoginLimit);
        m.Method("ShowGameLimit", &AuthLimit::ShowGameLimit);
        m.Method("ShowRechargeLimit", &AuthLimit::ShowRechargeLimit);
        m.Method("OnAuthLaterBtnClick", &AuthLimit::OnAuthLaterBtnClick);
        m.Method("OnAuthNowBtnClick", &AuthLimit::OnAuthNowBtnClick);
        m.Method("OnExitGameBtnClick", &AuthLimit::OnExitGameBtnClick);
    }

private:
    void ShowOnly(ObjectRef section) { ShowOneOf({gameLimit, loginLimit, rechargeLimit}, section); }
    void ShowLoginLimit() { ShowOnly(loginLimit); }
    void ShowGameLimit() { ShowOnly(gameLimit); }
    void ShowRechargeLimit() { ShowOnly(rechargeLimit); }
    void OnAuthLaterBtnClick() { Destroy(Object()); }
    void OnExitGameBtnClick() { LeaveToLogin(); }

    // The limit window is destroyed before the next one loads. The load needs no member, so the
    // order does no harm to this call.
    void OnAuthNowBtnClick() {
        Destroy(Object());
        UIPopup::Load("ui_login", "authentication", false);
    }

    ObjectRef gameLimit, loginLimit, rechargeLimit;
};
REEF_COMPONENT(AuthLimit);

}  // namespace reef
