/*
 * Asks the start-up service for addresses and announced updates, and copies the answer into the
 * globals and the shared fields of FsmManager. AskPlatform runs first, because it settles the
 * server address before the request is built and decides whether the reply may still change the
 * content roots. The routine then waits for the request frame by frame and applies the reply if
 * there is one. A failed request changes nothing more, and the road goes on to FsmPatchInit all
 * the same.
 */
#include "boot/patch/fsm_manager.h"
#include "boot/patch/patch_events.h"
#include "boot/patch/states.h"
#include "core/analytics/bi.h"
#include "core/global.h"
#include "core/logging.h"
#include "core/utils/signing.h"
#include "engine/io/prefs.h"
#include "engine/text/regex.h"
#include "platform/bridge/framework.h"

namespace reef {
namespace {

constexpr double kTimeoutSeconds = 30;

// An empty string is still a value here, unlike an absent key; callers that must not take one
// check for it themselves.
std::optional<std::string> TextAt(const Json& object, std::string_view key) {
    const Json value = object.Get(key);
    return value.IsString() ? std::optional(value.AsString()) : std::nullopt;
}

std::optional<bool> FlagAt(const Json& object, std::string_view key) {
    const Json value = object.Get(key);
    return value.IsBool() ? std::optional(value.AsBool()) : std::nullopt;
}

void TakeUnlessEmpty(std::string& target, const std::optional<std::string>& value) {
    if (value && !value->empty()) target = *value;
}

// Absent keys leave the machine's earlier values in place. A package counts as found only when its
// address is not empty.
void ApplyPackage(const Json& package, FsmManager& fsm) {
    if (const auto url = TextAt(package, "apk_url")) {
        fsm.PackageURL = *url;
        if (!url->empty()) fsm.FoundNewPackage = true;
    }
    fsm.PackageCRC = TextAt(package, "apk_crc").value_or(fsm.PackageCRC);
    fsm.AppMinGameVersion = TextAt(package, "app_min_game_version").value_or(fsm.AppMinGameVersion);
    fsm.AppMinResVersion = TextAt(package, "app_min_res_version").value_or(fsm.AppMinResVersion);
}

HttpTask SendStartUpRequest() {
    // The service expects a body, and the word "null" is the one that it has always been sent.
    return Http::Send({.url = Global::srvUrl + "nautexo/api/hall/vx3_app_store?" +
                              Utils::GetUrlParams({{"clientId", Global::clientId}}),
                       .method = HttpRequest::Method::Post,
                       .body = "null",
                       .timeoutSeconds = kTimeoutSeconds});
}

}  // namespace

void FsmUpdateHost::OnEnter() {
    PatchEventDispatcher::SendPatchStepsChangeMsg(EPatchStates::UpdateHost);
    Modules::StartRoutine(RequestWebServer());
}

void FsmUpdateHost::AskPlatform(const std::string& serverUrl, const std::string& cdnUrl) {
    if (serverUrl.empty()) {
        GameLogger::Info("SER Tools : server url group is null or empty");
    } else {
        Global::SetServerUrl(serverUrl);
        GameLogger::Info("SER Tools : server url = " + serverUrl);
    }

    // Cleared on each call because the state outlives a visit: when a later visit gets no address
    // from the platform, the roots in the reply count again.
    isUseCDNToolsURL = false;
    if (cdnUrl.empty()) return GameLogger::Info("CDN Tools : cdn url group is null or empty");
    // For a path ending in `a/1.2/android`, the first group is everything through `a/` and the
    // second is `1.2`. The root keeps its trailing slash, which ContentServerAt relies on. The
    // platform is matched but not stored, since PlatformFolder supplies it.
    const auto parts = Regex("(https?://.*/)([^/]+)/(android|ios|mac|windows)/?").Match(cdnUrl);
    if (!parts) return GameLogger::LogError("CDN Tools : cdn url format error : " + cdnUrl);
    isUseCDNToolsURL = true;
    Global::cdnUrl1 = Global::cdnUrl2 = parts->at(1);
    Global::cdnVer = parts->at(2);
    GameLogger::Info("CDN Tools : cdn url = " + Global::cdnUrl1);
    GameLogger::Info("CDN Tools : cdn ver = " + Global::cdnVer);
}

void FsmUpdateHost::ApplyReply(const Json& reply) const {
    const Json code = reply.Get("code");
    // Anything but the integer 0 leaves the globals and the machine as they were.
    if (!code.IsInteger() || code != Json(0)) return;

    FsmManager& fsm = FsmManager::Instance();
    // The address and the flag for a new app are reset when the reply lacks them, so a later reply
    // can withdraw an earlier announcement. ForceInstall keeps its value instead.
    fsm.AppURL = TextAt(reply, "appStoreUrl").value_or("");
    fsm.FoundNewApp = FlagAt(reply, "isGotoAppStore").value_or(false);
    fsm.ForceInstall = FlagAt(reply, "isForce").value_or(fsm.ForceInstall);
    if (isUseCDNToolsURL) {
        GameLogger::Info("Use cdn tools url, ignore host cdn url");
    } else {
        TakeUnlessEmpty(Global::cdnUrl1, TextAt(reply, "cdn_url1"));
        TakeUnlessEmpty(Global::cdnUrl2, TextAt(reply, "cdn_url2"));
    }
    if (const auto open = FlagAt(reply, "login_cg_open")) Prefs::SetInt("prefs_login_anim_open", *open ? 1 : 0);
    if (const auto url = TextAt(reply, "cbi_url"); url && !url->empty()) BI::Inst().InitULR(*url);
    fsm.OpenClearUnused = FlagAt(reply, "clear_unused_open").value_or(fsm.OpenClearUnused);
    ApplyPackage(reply.Get("app_reboot"), fsm);
}

Routine FsmUpdateHost::RequestWebServer() {
    AskPlatform(Sdk().GetServerUrl(), Sdk().GetCdnUrl());
    const HttpTask request = SendStartUpRequest();
    while (!request.IsDone()) co_await NextFrame();
    if (request.Response().Ok()) ApplyReply(Json::TryParse(request.Response().body).value_or(Json()));
    FsmManager::Instance().Transition("FsmPatchInit");
}

}  // namespace reef
