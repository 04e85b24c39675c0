#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

class Button;
class InputField;
class Text;

/// The entrance of the login window's panels and of the small certification windows.
void PlayPanelPopIn(ObjectRef panel, float startDepthScale = 1);

/// Asks the login window's controller for a panel, or for a kind of login.
void ShowLoginView(std::string_view key);

namespace LoginView {

inline constexpr std::string_view kVcode = "qvAccount.vcode";
inline constexpr std::string_view kPassword = "qvAccount.password";
inline constexpr std::string_view kResetPassword = "resetPassword";

}  // namespace LoginView

/// The input rules of the account panels. Each `Require` tells the player what is wrong.
namespace LoginRules {

bool IsMobile(std::string_view text);
bool IsNewPassword(std::string_view text);
bool IsUpgradeCode(std::string_view text);

bool RequirePrivacy();
bool RequireMobile(std::string_view text);
bool RequireNewPassword(std::string_view text);
bool RequireUpgradeCode(std::string_view text);

}  // namespace LoginRules

/// A panel with an input for the mobile number, which it can remember from one visit to the next.
class MobilePanel : public Component {
public:
    static void Describe(Members<MobilePanel>& m);

    /// Remembers a valid number.
    void mobile_check();

    Ref<InputField> mobile;
    /// Leads back to the one-tap login, and is shown only where that is available. May be absent.
    ObjectRef backBtn;

protected:
    void OnStart() override;
    const std::string& Number() const;
    void PopInWithLastNumber();
};

/// A panel that sends an SMS code and then makes the player wait a minute for the next.
class SmsPanel : public MobilePanel {
public:
    static void Describe(Members<SmsPanel>& m);

    Ref<InputField> vcode;
    Ref<Button> sendBtn;
    ObjectRef sendDisableBtn;
    Ref<Text> sendDisableTxt;

protected:
    const std::string& Code() const;
    void StartCoolDown();

private:
    void Update() override;
    void AllowSending(bool allowed);

    double cdExpireTime = 0;
};

}  // namespace reef
