/*
 * Gives the desktop bridges their device data and turns the PC library's JSON callbacks into an
 * account login. A library message is posted as an event named by its "cmd"; the login answer
 * fills `info` and leads to a token request, and the token answer is joined with the stored
 * identity for `Game360Login`. The two answers meet in `info`, so the login must come before the
 * token.
 */
#include "platform/bridge/other_bridges.h"

#include "core/events/event_center.h"
#include "core/utils/device.h"
#include "engine/base/error.h"
#include "engine/io/json_value.h"
#include "engine/render/screen.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

constexpr int kLoginWindowWidth = 532, kLoginWindowHeight = 420;

// The engine has no device identifier of its own: the id made once and kept in the preferences stands in for it.
SDKInterface::DeviceInfo Computer(const char* phoneType) {
    const std::string id = Utils::GetDeviceUUID();
    // `idfa` is not set, so account requests carry it as an empty text.
    return {.uuid = id, .phoneType = phoneType, .mac = id};
}

/// The details of an operation that succeeded.
std::optional<Json> OperationInfo(const Args& event) {
    const Json message = ToJson(event[0]);
    // "oprInfo" is a JSON text inside the JSON message, so it needs a second parse, done only when
    // "oprVal" is true.
    if (!message.Bool(WindowsCmd::OPR_VAL)) return std::nullopt;
    return Json::Parse(message.String(WindowsCmd::OPR_INFO));
}

}  // namespace

MacInterface::MacInterface() { deviceInfo = Computer("3"); }

std::string WindowsInterface::WithPluginFolder(const std::string& path, const std::string& dataFolder) {
    const std::string plugins = dataFolder + "\\Plugins";
    return Strings::Contains(path, plugins) ? path : path + ";" + plugins;
}

WindowsInterface::WindowsInterface(std::shared_ptr<WindowsLibrary> native) : library(std::move(native)) {
    deviceInfo = Computer("4");
    EventCenter::Listen(WindowsCmd::SDK_LOGIN, this, &WindowsInterface::OnSdkLogin);
    EventCenter::Listen(WindowsCmd::SDK_GET_TOKEN, this, &WindowsInterface::OnSdkGetToken);
    // Both callbacks and the listeners are in place before `InitSDK`, because the library may call
    // back from the moment it starts.
    library->SetLogCallBack([](const std::string&) {});  // its log lines hold tokens
    library->SetCallBack(&CallBackFun);
    library->InitSDK(nullptr);
}

void WindowsInterface::loginByType(Str typeName) {
    // The "360" branch does not pass through `BeginLogin`, so this method leaves the saved token
    // and login type as they are.
    typeName == "360" ? showSdkLoginUI() : SDKInterface::loginByType(typeName);
}

void WindowsInterface::showSdkLoginUI() {
    // On a 1920 by 1080 screen the window starts at 694, 330; right and bottom are passed as 0.
    const int left = (Screen::Width() - kLoginWindowWidth) / 2, top = (Screen::Height() - kLoginWindowHeight) / 2;
    library->showLogon(static_cast<float>(left), static_cast<float>(top), 0, 0);
}

void WindowsInterface::CallBackFun(const std::string& msg) {
    Guard("the PC platform's callback", [&] {
        const Json message = Json::Parse(msg);
        EventCenter::Post(message.At("cmd").AsString(), {message});
    });
}

void WindowsInterface::OnSdkLogin(const Args& event) {
    if (const auto login = OperationInfo(event)) {
        info = {.loginType = login->String("Type"),
                .loginName = login->String("LoginName"),
                .userName = login->String("UserName"),
                .userId = login->String("UserID"),
                .authYId = login->String("AuthYid"),
                .userToken = login->String("UserToken")};
    }
    library->GettokenAsync();
}

void WindowsInterface::OnSdkGetToken(const Args& event) {
    std::optional<Json> credentials = OperationInfo(event);
    if (!credentials) return;
    // The fresh token replaces the one that came with the login, while the "ch_" fields come from
    // that earlier answer.
    info.userToken = credentials->String("token");
    Game360Login(credentials->Set("ch_yid", info.authYId)
                     .Set("ch_login_name", info.loginName)
                     .Set("ch_user_name", info.userName)
                     .Set("ch_login_type", info.loginType)
                     .Set("ch_uid", info.userId));
}

}  // namespace reef
