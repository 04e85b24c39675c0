// What a client asks on its way in: where the content and the game server are, and whether the service is up.

#include "engine/text/strings.h"
#include "standin/web/route.h"

namespace reef::standin {
namespace {

constexpr char kAnalyticsPath[] = "api/bilog5/ga";

WebReply StartUp(const WebCall& call) {
    Json reply = Json::Object({{"code", 0},
                               {"cdn_url1", call.Root() + "vx3/release/"},
                               {"cdn_url2", call.Root() + "vx3/release/"},
                               {"cbi_url", call.Root() + kAnalyticsPath},
                               {"clear_unused_open", true}});
    for (const auto& [key, value] : call.backend.startUpExtras.Members()) reply.Set(key, value);
    return reply;
}

std::string HostWithoutPort(std::string_view host) {
    if (!host.ends_with(']')) host = host.substr(0, host.rfind(':'));
    return std::string(Strings::Trim(host, "[]"));
}

WebReply Connection(const WebCall& call) {
    Backend& backend = call.backend;
    try {
        if (backend.faults.maintenance) throw Refusal{"服务器正在更新维护，请稍后再试"};
        backend.rootOfPlayer[Caller(call)->id] = call.Root();
    } catch (const Refusal& refusal) {
        return Json::Object({{"code", 1}, {"error", Json::Object({{"info", refusal.info}})}});
    }
    const std::string host = backend.gameHost.empty() ? HostWithoutPort(call.host) : backend.gameHost;
    return Json::Object({{"code", 0}, {"ip", host}, {"port", backend.gamePort}});
}

/// Tells of any role of the caller's account. The network check reads only the status, and takes any error for
/// maintenance.
WebReply UserInfo(const WebCall& call) {
    if (call.backend.faults.maintenance) return WebReply(kUnavailable);
    Accounts& accounts = call.backend.accounts;
    if (const auto caller = accounts.OfToken(call.Param("token"))) {
        for (const int id : accounts.Roles(caller->accountId)) {
            if (std::to_string(id) != call.Param("userId")) continue;
            const auto role = accounts.Load(id);
            return Success(Json::Object({{"userId", id}, {"name", role->name}, {"level", role->level}}));
        }
    }
    throw Refusal{"登录已失效，请重新登录"};
}

/// Reports are counted and thrown away.
WebReply Analytics(const WebCall&) { return Json::Object({{"code", 0}}); }

const Route kRoutes[] = {
    {"nautexo/api/hall/vx3_app_store", {Signed::WithCode, &StartUp}},
    {"nautexo/getconn", {Signed::WithCode, &Connection}},
    {"nautexo/sales/getUserInfo", {Signed::WithDigest, &UserInfo}},
    {kAnalyticsPath, {Signed::No, &Analytics}},
};

}  // namespace
}  // namespace reef::standin
