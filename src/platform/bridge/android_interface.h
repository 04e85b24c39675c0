/*
 * Declares the bridge through which the game reaches the native SDK, with the short operations
 * defined in place. Each of those picks one of three private routes: Helper and Manager call a
 * method on one of two SDK classes, and Command sends a JSON message. Answer builds on Helper for
 * results that need a fallback. All the routes meet in Call, so the handling of an absent SDK
 * lives in one place and the operations themselves need no checks.
 */
#pragma once

#include <memory>

#include "platform/bridge/native_sdk.h"
#include "platform/bridge/sdk_interface.h"

namespace reef {

/// The bridge that the game runs on: it hands its operations to a `NativeSdk`, as JSON commands or as direct calls.
class AndroidInterface final : public SDKInterface {
public:
    /// Without an SDK, every call has a neutral answer.
    explicit AndroidInterface(std::shared_ptr<NativeSdk> sdk);

    void AgreePrivacy() override { Helper("agreePrivacy"); }
    void InitSdk() override;
    void CallNativeCommand(Str cmd) override;
    std::string GetClientId() override { return Helper("getClientId").String(); }
    std::string GetServerUrl() override { return Helper("getServerUrl").String(); }
    std::string GetCdnUrl() override { return Helper("getCdnUrl").String(); }
    void sdkExit(Str sdkName) override;
    void InstallApk(Str path) override { Helper("installAPK", {path}); }
    void RestartGame() override { Helper("doRestart"); }

    using SDKInterface::bindMobile;
    using SDKInterface::loginByToken;
    // Announces the login through BeginLogin and then hands guest and one-tap logins to the two
    // methods for them.
    void loginByType(Str loginType) override;
    void loginByGuest() override;
    void loginByToken(Str token) override;
    // Also the target of loginByType for kOneTapLogin.
    void shanyanLogin() override { Command("shanyanLogin"); }
    void shanyanBind() override { Command("shanyanBind"); }
    void showLocalAccount() override { Command("showLocalAccount"); }
    void upgradeAccount() override { Command("upgradeAccount"); }
    void getSnsInfo(Str typeName) override;
    // Without an answer the game proceeds as if the device had no account.
    bool HasDeviceAccount() override { return Answer("getDeviceAccount", false); }
    bool isWXAppInstalled() override { return Answer("isWXAppInstalled", false); }
    std::string getLoginTypes() override { return Helper("getLoginTypes").String(); }
    void OneKeyCertificate() override;
    void showSDKAuthView(Str sdk) override;

    void payDiamond(Str diamondId, Str diamondCount, Str diamondName, Str diamondPrice, Str appInfo, Str prodOrderId,
                    int typeExt, int64_t userId) override;
    void buyCoinDirect(Str prodId, Str prodName, Str prodCount, Str prodPrice, Str appInfo, Str prodOrderId,
                       int typeExt, int64_t userId) override;

    // The quoted kind becomes both the JSON key for the item and the shareType, so it has to match
    // what the SDK expects to read.
    void shareUrl(int type, Str title, Str content, MaybeStr url) override { Share("url", type, title, content, url); }
    void sharePic(int type, Str title, Str content, MaybeStr pic) override { Share("pic", type, title, content, pic); }
    void shareVideo(int type, Str title, Str content, MaybeStr videoUrl) override;
    /// An SDK that has no store answers false.
    bool RatePraise() override { return Answer("jumpAppMarket", true); }
    void OpenAPP(Str app) override { Helper("openApp", {app}); }
    void ShowElva(Str showConversationFlag, int vip) override;
    void InitKSTask() override;
    void ShowKSTask() override { Helper("showKSTask"); }

    // Asked of the SDK's manager class, not the framework helper; the two calls are not
    // interchangeable, since each class is looked up by its own name.
    std::string GetOriginalDeviceId() override { return Manager("getDeviceId").String(); }
    std::string GetOaid() override { return Manager("getOaid").String(); }
    // Width and height are two separate calls, and each falls back to 0 by itself. Callers must be
    // ready for a zero size before they divide by it.
    Vec2 GetDisplayMetrics() override { return {Answer("getDisplayWidth", 0), Answer("getDisplayHeight", 0)}; }
    // The type is spelled out because a plain -1 would make T an int, which ends at 2147483647.
    // The -1 also keeps an unknown amount apart from a full device, which gives 0.
    int64_t GetDeviceAvailableSpace() override { return Answer<int64_t>("getDeviceAvailableSpace", -1); }
    void RequestStoragePerm() override { Helper("requestStoragePerm"); }
    std::string readAssetFile(Str path) override { return Helper("getFileData", {path}).String(); }
    std::string ReadClipboard() override { return Helper("readTextFromClipboard").String(); }
    void WriteClipboard(Str text) override { Helper("writeTextToClipboard", {text}); }

    // An int and not a bool: the SDK's number is passed on as it is, and 0 also stands for no
    // answer.
    int IsAllowedNotification() override { return Answer("isAllowedNotification", 0); }
    void RequestNotificationPerm() override { Helper("requestNotificationPerm"); }
    void PushLocalNotification(int alarmId, int64_t delayMilliseconds, Str title, Str subText, Str content,
                               Str param) override;
    // The id must be the one given to PushLocalNotification.
    void CancelLocalNotification(int alarmId) override { Helper("cancelLocalNotification", {alarmId}); }
    std::string GetNotificationParam() override { return Helper("getNotificationParam").String(); }

    std::string GetAdTraceNamespace() override { return Manager("getAdTraceNamespace").String(); }
    std::string GetAdTraceAid() override { return Manager("getAdTraceAid").String(); }
    std::string GetBIParams() override { return Helper("getBIParams").String(); }
    void SetRangerAppLog(int enable) override { Manager("setAppLogEnabled", {enable}); }
    // Calls an SDK method with positional arguments, so their order matters. The setUserInfo
    // further down sends a JSON command instead.
    void ReportUserInfo(int userId, Str userName, int level) override {
        Helper("setUserInfo", {userId, userName, level});
    }
    // Only the price reaches the SDK; the product is accepted for the interface's sake and
    // dropped.
    void ReportPay(Str /*product*/, int price) override { Helper("onPay", {price}); }
    void ReportBankrupt() override { Helper("onBankrupt"); }
    void ReportGunUp(int multiple) override { Helper("onGunUp", {multiple}); }
    void ReportCertificate() override { Helper("onCertificate"); }

    // The rest of the SDK's commands, which the game has no use for.
    void login() { Command("login"); }
    // The name is not forwarded, so the SDK decides which account the command concerns.
    void logoutAccountDefaultSDK(Str /*sdkName*/) { Command("logoutAccountDefaultSDK"); }
    void bindMobile() { Command("bindMobile"); }
    void getUserInfo() { Command("getUserInfo"); }
    void postLifePic() { Command("postLifePic"); }
    void bindBySnsId(Str uid);
    void setPreHead(Str head);
    void setUserInfo(Str name, Str address, Str trueName, Str phoneNumber, Str idCardNo, Str sex, Str sdk);
    void buy(Str productId, Str productName, Str orderId, Str extraParam);
    void sdkShare(Str cmd, Str sdk);
    std::string getTypeName(Str typeName) { return Manager("getTypeName", {typeName}).String(); }
    // Does nothing, so callers may report clicks without any effect.
    void clickStat(Str /*eventStr*/, Str /*paramStr*/) {}

    // The last step for both Command and Share: the object becomes indented JSON text, and
    // CallNativeCommand passes it on as a single string.
    void callSDKFunction(const Json& command) { CallNativeCommand(command.DumpIndented()); }

private:
    /// Null when the call fails, which is logged.
    Value Call(std::string_view className, std::string_view method, const Args& arguments);
    // For methods of the framework helper class. The result may be null, so a caller that needs a
    // definite value uses Answer.
    Value Helper(std::string_view method, const Args& arguments = {}) {
        return Call(NativeSdk::kFrameworkHelper, method, arguments);
    }
    // The counterpart of Helper for methods that belong to the SDK manager class.
    Value Manager(std::string_view method, const Args& arguments = {}) {
        return Call(NativeSdk::kSdkManager, method, arguments);
    }
    // The fallback also fixes the type: false makes T a bool, 0 an int, and the SDK's value is
    // converted to that. Only a null answer is replaced, so a genuine 0 or false is returned even
    // where the fallback differs, as in RatePraise.
    template <class T>
    T Answer(std::string_view method, T neutral) {
        const Value answer = Helper(method);
        return answer.IsNull() ? neutral : answer.As<T>();
    }
    // Without members the message is just the command, such as {"cmd": "shanyanLogin"}.
    void Command(std::string_view cmd, std::initializer_list<JsonMember> members = {});
    void Share(std::string_view kind, int type, Str title, Str content, MaybeStr item);
    void StartKSTask(Str token);
    void OnKSTaskToken(int code, Str text);
    void OnThirdExtendSuccess(const Args& event);
    void OnNativeScreenSizeChanged();

    // May be null, which Call checks. It is set once, in the constructor, so an SDK installed
    // later needs a new bridge to be seen.
    std::shared_ptr<NativeSdk> native;
};

}  // namespace reef
