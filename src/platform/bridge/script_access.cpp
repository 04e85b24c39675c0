// What the hot-update module may use of the platform and the device.

#include "engine/io/prefs.h"
#include "platform/bridge/sdk_interface.h"

namespace reef {

REEF_EXPOSE(Prefs, s) {
    // The lambda gives scripts a form that takes the key alone, and its unary plus turns it into a
    // plain function pointer.
    s.Function(
        "GetInt", +[](std::string_view key) { return Prefs::GetInt(key); });
    s.Function(
        "GetString", +[](std::string_view key) { return Prefs::GetString(key); });
    s.Function("SetInt", &Prefs::SetInt);
    s.Function("SetString", &Prefs::SetString);
    s.Function("HasKey", &Prefs::HasKey);
    s.Function("DeleteKey", &Prefs::DeleteKey);
    s.Function("Save", &Prefs::Save);
}

REEF_CLASS(SDKInterface);

// Described apart from `SDKInterface`, because `deviceInfo` is exposed there as a whole and its
// texts are members of this nested type.
void SDKInterface::DeviceInfo::Describe(Members<DeviceInfo>& m) { REEF_FIELDS(DeviceInfo, idfa, uuid, phoneType, mac); }

// The pointers name virtual methods of the base class, but a call through one still reaches the
// bridge's override. So `loginByType` from a script opens the login window on the PC bridge when
// the type is "360". The quoted names are what scripts use, and must stay when a C++ method is
// renamed.
void SDKInterface::Describe(Members<SDKInterface>& m) {
    REEF_FIELDS(SDKInterface, deviceInfo);
    // `loginByToken` has two overloads, so the cast is needed to pick the one that takes just a
    // token.
    m.Method("loginByToken", static_cast<void (SDKInterface::*)(Str)>(&SDKInterface::loginByToken));
    m.Method("GetOriginalDeviceId", &SDKInterface::GetOriginalDeviceId);
    m.Method("GetOaid", &SDKInterface::GetOaid);
    m.Method("sdkExit", &SDKInterface::sdkExit);
    m.Method("loginByType", &SDKInterface::loginByType);
    // This and the three share methods are empty in the base class; on a bridge without an
    // override, a script's call returns with no effect and no event.
    m.Method("ChargeWithType", &SDKInterface::ChargeWithType);
    m.Method("shareUrl", &SDKInterface::shareUrl);
    m.Method("sharePic", &SDKInterface::sharePic);
    m.Method("shareVideo", &SDKInterface::shareVideo);
    m.Method("submitPushToken", &SDKInterface::submitPushToken);
    m.Method("CheckUserIdentify", &SDKInterface::CheckUserIdentify);
    m.Method("OneKeyCertificate", &SDKInterface::OneKeyCertificate);
    m.Method("DoUserIdentify", &SDKInterface::DoUserIdentify);
    m.Method("ShowElva", &SDKInterface::ShowElva);
    m.Method("WriteClipboard", &SDKInterface::WriteClipboard);
    m.Method("SetRangerAppLog", &SDKInterface::SetRangerAppLog);
    m.Method("ReportUserInfo", &SDKInterface::ReportUserInfo);
    m.Method("ReportLogin", &SDKInterface::ReportLogin);
    m.Method("ReportGunUp", &SDKInterface::ReportGunUp);
    m.Method("ReportCertificate", &SDKInterface::ReportCertificate);
    m.Method("RequestStoragePerm", &SDKInterface::RequestStoragePerm);
    m.Method("ListRole", &SDKInterface::ListRole);
    m.Method("CreateRole", &SDKInterface::CreateRole);
    m.Method("OpenAPP", &SDKInterface::OpenAPP);
    m.Method("InitKSTask", &SDKInterface::InitKSTask);
    m.Method("ShowKSTask", &SDKInterface::ShowKSTask);
    m.Method("SetReceiptVerifyMode", &SDKInterface::SetReceiptVerifyMode);
    // Scripts must pass eight arguments here and to `buyCoinDirect`, though the base class uses
    // four of them for the order.
    m.Method("payDiamond", &SDKInterface::payDiamond);
    m.Method("buyCoinDirect", &SDKInterface::buyCoinDirect);
}

}  // namespace reef
