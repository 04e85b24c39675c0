#pragma once

#include "platform/certification/certificate.h"
#include "ui/windows/window_base.h"

namespace reef {

class Button;
class InputField;
class Text;

/// The checks of the real-name and binding forms.
namespace CertificationForm {

bool IsIdentityNumber(std::string_view text);
/// Asks the account service to bind the number; false, with a toast, when either text is malformed.
bool BindMobile(const std::string& number, const std::string& code);
/// Asks the account service to certify the player; false, with a toast, for a malformed number.
bool Certify(const std::string& name, const std::string& id);
/// What follows the service's consent: the state, the reward and the reports.
void OnCertified(const std::string& id);

}  // namespace CertificationForm

/// The window "certification": the real-name form or the binding form.
class Certification final : public WindowBase {
public:
    static void Describe(Members<Certification>& m);

    void ShowCertification(CertificationKind kind);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CountDown();
    void ForbidClosing();
    void CountCode();
    void OnBtnReward();
    void OnSendVcodeBtn();
    void OnCodeSent();
    void OnSendBindPhone();
    void OnBtnClose();
    void OnIdentified();
    void OnBound();
    void OnCertificationReward();
    void OnBindPhoneReward();

    ObjectRef step1, step2, btnBack;
    Ref<InputField> fullName, id, phone, code;
    Ref<Button> btnClose, btnCode;
    Ref<Text> textLeftTime, btnText;
    /// Copies of the inputs. One that was refused stays empty until its input changes again.
    std::string nameStr, idStr, phoneStr, codeStr;
    int countDownTime = 0;
    bool isBtnClick = false;
    int64_t localEndTime = 0;  ///< Unix milliseconds
    CertificationKind certType = CertificationKind::RealName;
};

/// The window "auth_limit_tip1": why play or payment is limited.
class CertificationTip final : public WindowBase {
public:
    static void Describe(Members<CertificationTip>& m);

    void ShowLoginLimit();
    void ShowRechargeLimit();
    void ShowAdultLimit();
    void ShowUncomplete();

private:
    void ShowOnly(ObjectRef section, ObjectRef closeButton, bool closable);
    void Dismiss();
    void OnAuthNowBtnClick();
    void OnExitGameBtnClick();
    void OnCloseBtn();

    ObjectRef gameLimit, loginLimit, rechargeLimit, uncomplete, adultLimit;
    /// Each may be absent.
    ObjectRef btnClose1, btnClose2, btnClose3, btnClose4;
};

}  // namespace reef
