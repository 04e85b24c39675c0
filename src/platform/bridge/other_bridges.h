#pragma once

#include <functional>
#include <memory>

#include "platform/bridge/sdk_interface.h"

// The bridges of the other platforms. A build for one passes it to `Framework4Vexa::UseBridge`.
namespace reef {

// These three platforms have no SDK of their own: all goes through the account service.
class IOSInterface final : public SDKInterface {};
class HWAndroidInterface final : public SDKInterface {};
class HWIOSInterface final : public SDKInterface {};

class MacInterface final : public SDKInterface {
public:
    MacInterface();
};

/// The entry points of the PC platform's native library, "VoDudu". It may call back on any thread.
class WindowsLibrary {
public:
    using CallBack = std::function<void(const std::string&)>;

    virtual ~WindowsLibrary() = default;

    virtual void InitSDK(const char* sdkPath) = 0;
    virtual void unInitSDK() = 0;
    virtual void showLogon(float left, float top, float right, float bottom) = 0;
    /// The answer is the callback "sdkGetToken".
    virtual void GettokenAsync() = 0;
    virtual void GamePayEx(const std::string& serverId, const std::string& authYId, const std::string& userId,
                           const std::string& expandInfo) = 0;
    virtual float GetDistance(float x1, float y1, float x2, float y2) = 0;
    virtual void callSDKFunction(const std::string& msg) = 0;
    virtual void SetCallBack(CallBack callback) = 0;
    virtual void SetLogCallBack(CallBack callback) = 0;
    virtual void openProtocol() = 0;
    virtual void openPrivacy() = 0;
};

namespace WindowsCmd {

inline constexpr std::string_view OPR_VAL = "oprVal";
inline constexpr std::string_view OPR_INFO = "oprInfo";
inline constexpr std::string_view SDK_LOGIN = "sdkLogin";
inline constexpr std::string_view SDK_GET_TOKEN = "sdkGetToken";

}  // namespace WindowsCmd

/// The last login through the PC platform.
struct WindowSdkInfo {
    std::string loginType, loginName, userName, userId, authYId, userToken;
};

class WindowsInterface final : public SDKInterface {
public:
    /// The search path with the plugin folder below `dataFolder` at its end, unless it holds that folder already. Set
    /// it as "PATH" before the library is loaded. No build for Windows is made, so nothing sets it: done on this
    /// system, it would put a Windows folder on the search path of every program that the game starts.
    static std::string WithPluginFolder(const std::string& path, const std::string& dataFolder);

    explicit WindowsInterface(std::shared_ptr<WindowsLibrary> library);

    void CallNativeCommand(Str data) override { library->callSDKFunction(data); }
    void loginByType(Str typeName) override;
    void UnInitSdk() override { library->unInitSDK(); }
    void OpenUserProtocl() override { library->openProtocol(); }
    void OpenUserPirvacy() override { library->openPrivacy(); }

    void showSdkLoginUI();

    WindowSdkInfo info;

private:
    /// On the library's thread: it only posts the message, and the rest happens on the main thread.
    static void CallBackFun(const std::string& msg);
    void OnSdkLogin(const Args& event);
    void OnSdkGetToken(const Args& event);

    std::shared_ptr<WindowsLibrary> library;
};

}  // namespace reef
