/*
 * Carries out the game's platform operations by passing them to the native SDK in one of two
 * forms. Operations with named fields go through Command, which builds a JSON object around a
 * "cmd" and sends it as text; the others name an SDK method and pass plain arguments. Both forms
 * end in Call, which yields a null Value when there is no SDK. Later news from the SDK arrives as
 * events, for which the constructor subscribes. The KSTask start takes a longer path: it needs a
 * token, either saved in Prefs or fetched over HTTP.
 */
#include "platform/bridge/android_interface.h"

#include "core/events/event_center.h"
#include "core/global.h"
#include "core/utils/device.h"
#include "core/utils/server_clock.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/json_value.h"
#include "engine/io/prefs.h"
#include "platform/bridge/account_service.h"
#include "platform/bridge/sdk_events.h"
#include "platform/login/login_data.h"
#include "player/me.h"

namespace reef {

using namespace AccountService;

namespace {

constexpr char kRealNameAction[] = "ACTION_THIRD_SURVEY";
constexpr char kTaskToken[] = "kstask_token";
// In seconds, already converted from the milliseconds of the reply, so that InitKSTask can compare
// it directly with the current time.
constexpr char kTaskTokenExpiry[] = "kstask_timestamp";

// Needs nothing from the bridge, since the result is kept in the shared LoginData; hence a free
// function as listener.
void OnShanyanPregetComplete() { LoginData::inst.shanyanPregetSuccess = true; }

}  // namespace

AndroidInterface::AndroidInterface(std::shared_ptr<NativeSdk> sdk) : native(std::move(sdk)) {
    deviceInfo.uuid = Utils::GetDeviceUUID();
    EventCenter::Listen(SdkEvents::MSG_THIRD_EXTEND_SUCCESS, this, &AndroidInterface::OnThirdExtendSuccess);
    EventCenter::Listen(SdkEvents::MSG_SHANYAN_PREGET_COMPLETE, &OnShanyanPregetComplete);
    EventCenter::Listen(SdkEvents::NATIVE_SCREEN_SIZE_CHANGED, this, &AndroidInterface::OnNativeScreenSizeChanged);
    // Sent after the listeners are in place, so that even an immediate completion message finds
    // its handler.
    Command("shanyanLoad");
}

// The single way into the SDK for this class. The answer stays null without an SDK or after a
// failed call, and Answer relies on that to substitute its neutral value.
Value AndroidInterface::Call(std::string_view className, std::string_view method, const Args& arguments) {
    Value answer;
    if (native) Guard("the native SDK", [&] { answer = native->CallStatic(className, method, arguments); });
    return answer;
}

// The name in quotes is the SDK's own method. This class's callSDKFunction is the step before: it
// turns JSON into the text that is passed here.
void AndroidInterface::CallNativeCommand(Str cmd) { Helper("callSDKFunction", {cmd}); }

// Builds one flat object, for example sdkExit("abc") sends {"cmd": "ask_sdk_exit_ornot", "sdk":
// "abc"}. Values keep their JSON type, so a number stays a number.
void AndroidInterface::Command(std::string_view cmd, std::initializer_list<JsonMember> members) {
    Json command = Json::Object({{"cmd", cmd}});
    for (const auto& [key, value] : members) command.Set(key, value);
    callSDKFunction(command);
}

void AndroidInterface::InitSdk() {
    SDKInterface::InitSdk();
    // The light mode flag travels as the text "true", not as a JSON boolean.
    Command("initSdk", {{"loginUrl", Global::sdkUrl}, {"isLightMode", "true"}});
}

void AndroidInterface::sdkExit(Str sdkName) { Command("ask_sdk_exit_ornot", {{"sdk", sdkName}}); }

void AndroidInterface::loginByType(Str loginType) {
    // Runs before the type is examined, so guest, one-tap and other logins all pass through it.
    // Calling loginByGuest or shanyanLogin directly skips it.
    BeginLogin(loginType);
    if (loginType == kGuestLogin) return loginByGuest();
    if (loginType == kOneTapLogin) return shanyanLogin();
    // Reached by types without a method of their own, such as kAccountLogin; the SDK gets the
    // type's name unchanged.
    Command("loginByType", {{"loginType", loginType}});
}

void AndroidInterface::loginByGuest() { Command("loginByType", {{"loginType", kGuestLogin}}); }

void AndroidInterface::loginByToken(Str token) { Command("loginByToken", {{"token", token}}); }

void AndroidInterface::getSnsInfo(Str typeName) { Command("getSnsInfo", {{"typeName", typeName}}); }

void AndroidInterface::OneKeyCertificate() { Helper("oneKeyCertificate", {Global::jwttoken}); }

void AndroidInterface::showSDKAuthView(Str sdk) {
    // OnThirdExtendSuccess compares the answer's action with the same constant, so the request and
    // the check must change together.
    Command("thirdExtend", {{"sdk", sdk}, {"param", Json::Object({{"action", kRealNameAction}})}});
}

void AndroidInterface::payDiamond(Str diamondId, Str diamondCount, Str diamondName, Str diamondPrice, Str appInfo,
                                  Str prodOrderId, int typeExt, int64_t userId) {
    // Count and price stay the text that the caller supplied; only typeExt and userId go out as
    // JSON numbers.
    Command("payDiamond", {{"diamondId", diamondId},
                           {"diamondCount", diamondCount},
                           {"diamondName", diamondName},
                           {"diamondPrice", diamondPrice},
                           {"appInfo", appInfo},
                           {"prodOrderId", prodOrderId},
                           {"typeExt", typeExt},
                           {"userId", userId}});
}

void AndroidInterface::buyCoinDirect(Str prodId, Str prodName, Str prodCount, Str prodPrice, Str appInfo,
                                     Str prodOrderId, int typeExt, int64_t userId) {
    // Carries the same kinds of values as payDiamond, but under keys that begin with "prod", so
    // the two commands are not interchangeable.
    Command("buyCoinDirect", {{"prodId", prodId},
                              {"prodName", prodName},
                              {"prodCount", prodCount},
                              {"prodPrice", prodPrice},
                              {"appInfo", appInfo},
                              {"prodOrderId", prodOrderId},
                              {"typeExt", typeExt},
                              {"userId", userId}});
}

// The kind serves twice, as the key of the shared item and as the shareType. A call with kind
// "url", type 2 and item "u" sends "url": "u", "type": "2" and "shareType": "url".
void AndroidInterface::Share(std::string_view kind, int type, Str title, Str content, MaybeStr item) {
    Json command = Json::Object({{"cmd", "share"}, {"title", title}, {"content", content}});
    // Without an item the key is left out altogether, unlike shareVideo, which sends an explicit
    // null.
    if (item) command.Set(kind, *item);
    callSDKFunction(command.Set("type", std::to_string(type)).Set("shareType", kind));
}

void AndroidInterface::shareVideo(int type, Str title, Str content, MaybeStr videoUrl) {
    Command("share", {{"type", std::to_string(type)},
                      {"shareType", "video"},
                      {"title", title},
                      {"content", content},
                      {"video", videoUrl ? Json(*videoUrl) : Json()}});
}

void AndroidInterface::ShowElva(Str showConversationFlag, int vip) {
    // A user id of 0 or below means that nobody is logged in yet, and is sent as empty text
    // instead of "0".
    Helper("showAIHelp", {showConversationFlag, Me::userId > 0 ? std::to_string(Me::userId) : "", Me::name, vip});
}

void AndroidInterface::InitKSTask() {
    const std::string token = Prefs::GetString(kTaskToken);
    // The saved token counts only while the time is strictly below its expiry. With an expiry of
    // 1700000000 it is used at 1699999999, and at 1700000000 a new one is requested.
    if (!token.empty() && Utils::GetTimeStamp() < Prefs::GetInt(kTaskTokenExpiry)) {
        Log::Info("InitKSTask uses the cached token");
        return StartKSTask(token);
    }
    Utils::HttpGet(Utils::AdjustUrl(Global::srvUrl) + "nautexo/kstask_token/", kTimeoutSeconds,
                   {this, &AndroidInterface::OnKSTaskToken});
}

void AndroidInterface::OnKSTaskToken(int code, Str text) {
    if (code != Utils::kHttpOk) return Log::Error("InitKSTask got no token: {}", text);
    Log::Info("InitKSTask got a reply");
    // The grant sits at the top level of the reply, not under "result", so whole is read here. It
    // is itself an object, with the token text and its expiry inside. The Reply constructor throws
    // if the text is no JSON object.
    const Json grant = Reply(text).whole.Get("token");
    // A reply without a grant ends here, leaving the saved token and expiry as they were.
    if (grant.IsNull()) return;
    const std::string token = grant.String("token");
    // The service gives milliseconds: 1700000000000 is saved as 1700000000.
    Prefs::SetInt(kTaskTokenExpiry, Json(grant.Long("expireTimeStamp") / kMsPerSecond).AsInt());
    Prefs::SetString(kTaskToken, token);
    Prefs::Save();
    StartKSTask(token);
}

void AndroidInterface::StartKSTask(Str token) { Helper("initKSTask", {static_cast<int>(Me::userId), token}); }

void AndroidInterface::PushLocalNotification(int alarmId, int64_t delayMilliseconds, Str title, Str subText,
                                             Str content, Str param) {
    // The texts are packed into one JSON string, while the id and the delay remain separate
    // arguments. CancelLocalNotification takes the same id.
    const Json notice = Json::Object({{"title", title}, {"subText", subText}, {"content", content}, {"param", param}});
    Helper("pushLocalNotification", {alarmId, notice.DumpIndented(), delayMilliseconds});
}

void AndroidInterface::bindBySnsId(Str uid) { Command("bindBySnsId", {{"uid", uid}}); }

void AndroidInterface::setPreHead(Str head) { Command("setPreHead", {{"url", head}}); }

void AndroidInterface::setUserInfo(Str name, Str address, Str trueName, Str phoneNumber, Str idCardNo, Str sex,
                                   Str sdk) {
    // A JSON command, distinct from the SDK method of the same name that ReportUserInfo calls with
    // an id, a name and a level.
    Command("setUserInfo", {{"name", name},
                            {"address", address},
                            {"phoneNumber", phoneNumber},
                            {"idCardNo", idCardNo},
                            {"sex", sex},
                            {"trueName", trueName},
                            {"sdk", sdk}});
}

void AndroidInterface::buy(Str productId, Str productName, Str orderId, Str extraParam) {
    Command("buy",
            {{"productId", productId}, {"productName", productName}, {"orderId", orderId}, {"extraParam", extraParam}});
}

void AndroidInterface::sdkShare(Str, Str sdk) {
    // Any other SDK name is ignored without a message, and the first parameter is never read.
    if (sdk == "weixin") Command("share", {{"sdk", sdk}});
}

void AndroidInterface::OnThirdExtendSuccess(const Args& event) {
    // The first argument is the whole JSON message that SDKCallback::OnJavaMessage put on the bus.
    // Extensions with a different action share this event and are passed over.
    if (ToJson(event[0]).String("action") == kRealNameAction) ShowError("恭喜您完成了实名认证");
}

void AndroidInterface::OnNativeScreenSizeChanged() {
    // The size is asked for afresh, because the event brings no figures to this handler.
    const Vec2 size = GetDisplayMetrics();
    Log::Info("Fix screen resolution by android : width={0} height={1}", static_cast<int>(size.x),
              static_cast<int>(size.y));
}

REEF_CLASS(AndroidInterface);

}  // namespace reef
