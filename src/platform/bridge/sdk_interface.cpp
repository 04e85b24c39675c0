/*
 * Supplies the behaviour that bridges inherit: built-in addresses and ids, neutral login answers,
 * and the shared steps of account requests. Both purchase calls end in `doOrder`, and
 * `RequestThen` sorts a service reply into the action or a message box. `InitSdk` stores the
 * device id in `Global`, where `WithTracking` later reads it, so it should run before the first
 * tracked request.
 */
#include "platform/bridge/sdk_interface.h"

#include "core/events/event_center.h"
#include "core/global.h"
#include "engine/io/prefs.h"
#include "platform/bridge/account_service.h"
#include "platform/bridge/sdk_events.h"
#include "ui/notices/message_box.h"

namespace reef {

using namespace AccountService;

SDKInterface::SDKInterface() {
    // Subscribed in the base constructor, so a derived bridge gets these handlers before its own
    // constructor body runs.
    EventCenter::Listen(SdkEvents::MSG_SHANYAN_LOGIN_TOKEN, this, &SDKInterface::OnShanyanLoginToken);
    EventCenter::Listen(SdkEvents::MSG_SHANYAN_BIND_TOKEN, this, &SDKInterface::OnShanyanBindToken);
}

void SDKInterface::InitSdk() {
    Global::originalDeviceId = GetOriginalDeviceId();
    // An empty id from a bridge keeps the built-in one. The base class returns that same value, so
    // for it this changes nothing.
    if (std::string id = GetClientId(); !id.empty()) Global::clientId = std::move(id);
}

std::string SDKInterface::GetClientId() { return Global::clientId; }

std::string SDKInterface::GetServerUrl() { return Global::sdkUrl; }

std::string SDKInterface::GetCdnUrl() {
    // No slash is put after `cdnUrl1`, so it must bring its own: "base/", version 7 and "android"
    // give "base/7/android/".
    return fmt::format("{0}{1}/{2}/", Global::cdnUrl1, Global::cdnVer, Global::platform);
}

std::string SDKInterface::GetBIParams() {
    // The keys are present with empty values, so a request still carries the full set of names.
    return R"({"imei1": "", "imei2": "", "google_id": "", "oaid": "", "original_deviceid": "", "idfv": "", "idfa": ""})";
}

void SDKInterface::BeginLogin(Str typeName) {
    Prefs::DeleteKey(kLastLoginToken);
    Prefs::SetString(kLastLoginType, typeName);
}

void SDKInterface::loginByType(Str typeName) {
    // Done for each type, also for one that matches neither test below; such a type is noted and
    // nothing else happens here.
    BeginLogin(typeName);
    if (typeName == kGuestLogin) loginByGuest();
    if (typeName == kOneTapLogin) EventCenter::Trigger(SdkEvents::MSG_SHANYAN_SHOW_FAILED);
}

void SDKInterface::shanyanBind() { EventCenter::Trigger(SdkEvents::MSG_SHANYAN_BIND_FAILED); }

void SDKInterface::payDiamond(Str diamondId, Str, Str diamondName, Str diamondPrice, Str, Str prodOrderId, int,
                              int64_t) {
    doOrder(diamondId, diamondName, diamondPrice, prodOrderId);
}

void SDKInterface::buyCoinDirect(Str prodId, Str prodName, Str, Str prodPrice, Str, Str prodOrderId, int, int64_t) {
    doOrder(prodId, prodName, prodPrice, prodOrderId);
}

void SDKInterface::CombineVideo(const std::vector<std::string>& videos, const std::vector<double>& speeds, Str audio,
                                Str outVideo) {
    // `speeds` is a list parallel to `videos`. The base `CallNativeCommand` is empty, so the
    // command has an effect only on a bridge that overrides it.
    CallNativeCommand(Json::Object({{"cmd", "combine_video"},
                                    {"audio", audio},
                                    {"outVideo", outVideo},
                                    {"videos", Json::ArrayOf(videos)},
                                    {"speeds", Json::ArrayOf(speeds)}})
                          .DumpIndented());
}

void SDKInterface::ShowError(Str tips) { MessageBox::Inst()->Show(tips); }

Utils::UrlParams SDKInterface::WithDevice(Utils::UrlParams params) {
    // `insert` skips keys that exist, where assignment would overwrite them: a caller's own "uuid"
    // survives. The same id goes out under "uuid" and "uuid_v4".
    params.insert({{"appId", appId},
                   {"clientId", Global::clientId},
                   {"idfa", deviceInfo.idfa},
                   {"uuid", deviceInfo.uuid},
                   {"uuid_v4", deviceInfo.uuid},
                   {"phoneType", deviceInfo.phoneType},
                   {"mac", deviceInfo.mac}});
    return params;
}

Utils::UrlParams SDKInterface::WithTracking(Utils::UrlParams params) {
    params.insert({{"appId", appId},
                   {"clientId", Global::clientId},
                   {"original_deviceid", Global::originalDeviceId},
                   {"adTraceNamespace", GetAdTraceNamespace()},
                   {"adTraceAid", GetAdTraceAid()},
                   {"BIParams", GetBIParams()}});
    return params;
}

void SDKInterface::RequestThen(std::string_view path, const Utils::UrlParams& params,
                               Callback<void(const Json&)> action) {
    // `action` is captured by value, because the reply comes after this method has returned.
    Get(path, params, {this, [this, action](int code, Str text) {
                           // With another status the text is not parsed as a reply; the player
                           // sees the retry message and `action` does not run.
                           if (code != Utils::kHttpOk) return ShowError(kRetry);
                           const Reply reply(text);
                           if (reply.succeeded) action(reply.result);
                           if (const auto info = reply.Refusal()) ShowError(*info);
                       }});
}

}  // namespace reef
