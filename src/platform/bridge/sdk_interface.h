#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/signing.h"
#include "engine/base/members.h"
#include "engine/io/json.h"

namespace reef {

/// The one road to the platform: accounts, payment, sharing, the device. This class does the account operations itself,
/// as signed requests, and answers the rest neutrally; a bridge overrides what its native SDK provides. Operations
/// return at once, and their outcome is an event of `SdkEvents`. `Sdk()` (framework.h) gives the run's instance.
class SDKInterface : public Tracked {
public:
    using Str = const std::string&;
    using MaybeStr = const std::optional<std::string>&;
    using Action = Callback<void()>;

    struct DeviceInfo {
        std::string idfa, uuid, phoneType, mac;
        static void Describe(Members<DeviceInfo>& m);
    };

    static constexpr const char* appId = "10010";

    static void Describe(Members<SDKInterface>& m);

    SDKInterface();

    // Start and end.
    virtual void AgreePrivacy() {}
    virtual void InitSdk();
    virtual void UnInitSdk() {}
    virtual void CallNativeCommand(Str /*cmd*/) {}
    /// These three answer with an empty text to keep the built-in value.
    virtual std::string GetClientId();
    virtual std::string GetServerUrl();
    virtual std::string GetCdnUrl();
    virtual void sdkExit(Str /*sdkName*/) {}
    virtual void killProcess() {}
    virtual void InstallApk(Str /*path*/) {}
    virtual void RestartGame() {}

    // Logins. Each ends in "login_success_ret" or "login_failed_ret", or shows why it was refused.
    virtual void loginByType(Str typeName);
    virtual void loginByGuest();
    virtual void loginByToken(Str token);
    virtual void loginByToken(Str /*loginType*/, Str token) { loginByToken(token); }
    virtual void sdkLoginWithPassword(Str mobile, Str password, Str userId);
    virtual void sdkLoginWithCode(Str mobile, Str smscode);
    virtual void wxlogin(Str snsId, Str snsToken, Str snsRefreshToken);
    virtual void appleLogin(bool /*bind*/) {}
    virtual void shanyanLogin() {}
    void Game360Login(const Json& credentials);
    virtual void CheckGuestAccount();
    virtual bool HasDeviceAccount() { return hasDeviceAccount; }
    virtual bool CanAppleLogin() { return false; }
    virtual bool isWXAppInstalled() { return false; }
    virtual std::string getLoginTypes() { return {}; }
    virtual void showLocalAccount() {}
    virtual void ResetGuest() {}

    // The account. An action runs only when the service has agreed.
    virtual void getLoginVerifyCode(Str mobile, Action action);
    virtual void getV5LoginVerifyCode(Str mobile, Action action);
    virtual void sdkResetPassword(Str mobile, Str password, Str smscode);
    virtual void bindMobile(Str mobile, Str vcode, Str userId, Action action);
    virtual void binbSnid(Str mobile, Str vcode, Str userId);
    virtual void shanyanBind();
    virtual void bindSns(Str /*typeName*/, Str /*userId*/) {}
    virtual void getSnsInfo(Str /*typeName*/) {}
    virtual void upgradeAccount() {}
    virtual void ListRole(int64_t userId, Str token);
    virtual void CreateRole(int64_t userId, Str token);
    virtual std::string GetDeleteAccountParams();
    virtual void DeleteAccount();
    /// The page where the player can cancel the account, with the signed account query.
    std::string AccountCancellationUrl();

    // Real-name certification.
    virtual void CheckUserIdentify(Str token, bool isRefreshData, int onlineTime);
    virtual void DoUserIdentify(Str name, Str idcard);
    virtual void OneKeyCertificate() {}
    virtual void showSDKAuthView(Str /*sdk*/) {}

    // Payment. The goods come from the game server; a cancelled payment raises "buy_cancel_ret".
    virtual void payDiamond(Str diamondId, Str diamondCount, Str diamondName, Str diamondPrice, Str appInfo,
                            Str prodOrderId, int typeExt, int64_t userId);
    virtual void buyCoinDirect(Str prodId, Str prodName, Str prodCount, Str prodPrice, Str appInfo, Str prodOrderId,
                               int typeExt, int64_t userId);
    virtual void doOrder(Str prodId, Str prodName, Str prodPrice, Str prodOrderId);
    virtual void doCharge(Str prodId, Str prodName, Str prodPrice, Str prodOrderId);
    virtual void ChargeWithType(Str /*chargeResult*/, Str /*chargeType*/, Str /*orderId*/) {}
    virtual void SetReceiptVerifyMode(int /*mode*/) {}

    // Sharing, other apps and the platform's own pages.
    virtual void shareUrl(int /*type*/, Str /*title*/, Str /*content*/, MaybeStr /*url*/) {}
    virtual void sharePic(int /*type*/, Str /*title*/, Str /*content*/, MaybeStr /*pic*/) {}
    virtual void shareVideo(int /*type*/, Str /*title*/, Str /*content*/, MaybeStr /*videoUrl*/) {}
    virtual void fbShare(Str /*shareUrl*/, Str /*message*/) {}
    virtual void CombineVideo(const std::vector<std::string>& videos, const std::vector<double>& speeds, Str audio,
                              Str outVideo);
    /// Opens the store's page for rating the app; false where there is no store to go to.
    virtual bool RatePraise() { return false; }
    virtual void openUrl(Str /*url*/) {}
    virtual void OpenAPP(Str /*app*/) {}
    virtual void GoSA() {}
    virtual void ShowAlert(Str /*title*/, Str /*content*/, Str /*leftTxt*/, Str /*rightTxt*/, Str /*callBackEvent*/) {}
    virtual void OpenUserProtocl() {}
    virtual void OpenUserPirvacy() {}
    /// Customer service.
    virtual void ShowElva(Str /*showConversationFlag*/, int /*vip*/) {}
    virtual void InitKSTask() {}
    virtual void ShowKSTask() {}

    // The device.
    virtual std::string GetOriginalDeviceId() { return {}; }
    virtual std::string GetOaid() { return {}; }
    virtual bool IsEmulator() { return false; }
    /// In pixels.
    virtual Vec2 GetDisplayMetrics() { return {0, 0}; }
    /// In bytes; negative when unknown.
    virtual int64_t GetDeviceAvailableSpace() { return -1; }
    virtual void RequestStoragePerm() {}
    /// The bytes of a file that ships with the app; empty when there is none.
    virtual std::string readAssetFile(Str /*path*/) { return {}; }
    virtual void DecodeBytes(Str /*data*/) {}
    virtual std::string ReadClipboard() { return {}; }
    virtual void WriteClipboard(Str /*text*/) {}

    // Notifications.
    /// Above 0 when allowed.
    virtual int IsAllowedNotification() { return 0; }
    virtual void RequestNotificationPerm() {}
    virtual void PushLocalNotification(int /*alarmId*/, int64_t /*delayMilliseconds*/, Str /*title*/, Str /*subText*/,
                                       Str /*content*/, Str /*param*/) {}
    virtual void PushLocalNotifications(Str /*key*/, Str /*content*/, int /*hour*/, int /*minute*/) {}
    virtual void CancelLocalNotification(int /*alarmId*/) {}
    virtual void CancelAllLocalNotifications() {}
    virtual std::string GetNotificationParam() { return {}; }
    virtual void submitPushToken() {}
    virtual void openPush() {}
    virtual bool checkPushEnabled() { return true; }

    // The platform's own analytics.
    virtual std::string GetAdTraceNamespace() { return {}; }
    virtual std::string GetAdTraceAid() { return {}; }
    virtual std::string GetBIParams();
    virtual void SetRangerAppLog(int /*enable*/) {}
    virtual void ReportUserInfo(int /*userId*/, Str /*userName*/, int /*level*/) {}
    virtual void ReportLogin() {}
    virtual void ReportPay(Str /*product*/, int /*price*/) {}
    virtual void ReportBankrupt() {}
    virtual void ReportGunUp(int /*multiple*/) {}
    virtual void ReportCertificate() {}
    virtual void firebaseReport(Str /*eventName*/, Str /*userId*/, Str /*revenue*/, Str /*currency*/) {}
    virtual void setFirebaseUserId() {}
    virtual void appsflyerReport(Str /*eventName*/, Str /*userId*/, Str /*revenue*/, Str /*currency*/) {}
    virtual std::string getAppsFlyerDevId() { return {}; }
    virtual std::string GetAppsFlyerDevId(int /*userId*/) { return {}; }
    virtual void setAppsFlyerCustomerUId() {}

    /// The callback gets 0 when the game's web service answers, -1 for a network error and -2 for an error status.
    void checkNetwork(Callback<void(int)> callback);
    void ShowError(Str tips);

    DeviceInfo deviceInfo;
    bool hasDeviceAccount = true;

protected:
    /// Notes how the player logs in, and drops the saved token.
    static void BeginLogin(Str typeName);

private:
    /// `params`, filled up with the blocks that most account requests carry. A key that it has already is kept.
    Utils::UrlParams WithDevice(Utils::UrlParams params);
    Utils::UrlParams WithTracking(Utils::UrlParams params);
    Utils::UrlParams ShanyanParams(const Args& event);
    /// Runs `action` when the service agrees, and else shows why it did not.
    void RequestThen(std::string_view path, const Utils::UrlParams& params, Callback<void(const Json&)> action);
    void RequestBinding(Str mobile, Str vcode, Str userId, Action action);
    void OnLoginTicket(int code, Str text);
    void OnShanyanLoginToken(const Args& event);
    void OnShanyanBindToken(const Args& event);
    void handleOrder(int code, Str text);
    void handleCharge(int code, Str text);
};

}  // namespace reef
