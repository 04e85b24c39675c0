// Guest and token login, and the roles of an account.

#include "standin/web/login.h"

#include <algorithm>

#include "engine/text/date_time.h"
#include "standin/web/limits.h"

namespace reef::standin {
namespace {

constexpr size_t kMostRoles = 3;
constexpr size_t kShortestDeviceId = 8;

/// New guest accounts that one address may make: a household's devices, not a script's thousands.
constexpr RateLimit kGuestsOfCaller{"new guests of a caller", 20, 3600};

struct Role {
    std::shared_ptr<Player> player;
    std::string token;
};

/// Only hashes of tokens are kept, so every role but the caller's gets a new one.
std::vector<Role> RolesOf(Accounts& accounts, const Player& caller, const std::string& token) {
    std::vector<Role> roles;
    for (const int id : accounts.Roles(caller.accountId))
        roles.push_back({accounts.Load(id), id == caller.id ? token : accounts.IssueToken(id)});
    return roles;
}

/// The client proves itself with "authorCode" on the game link and with "userPwd" when it binds a number. Here these
/// are all the token; a password never travels back.
Json DescribeLogin(Accounts& accounts, const Player& player, const std::string& token) {
    const std::string mobile = accounts.Mobile(player.accountId);
    const auto describe = [&](const Role& role, std::string_view idKey) {
        return Json::Object({{std::string(idKey), role.player->id},
                             {"userName", role.player->name},
                             {"purl", role.player->HeadPicture()},
                             {"mobile", mobile},
                             {"token", role.token},
                             {"userPwd", role.token}});
    };
    Json own, list;
    for (const Role& role : RolesOf(accounts, player, token)) {
        list.Push(describe(role, "id"));
        if (role.player->id == player.id) own = describe(role, "userId");
    }
    own.Set("jwttoken", token).Set("authorCode", token).Set("userList", list).Set("userType", mobile.empty() ? 0 : 1);
    own.Set("createTime", DateTime::Local(player.created * kMsPerSecond).Format("yyyy-MM-dd HH:mm:ss"));
    return Success(own);
}

WebReply AsGuest(const WebCall& call) {
    Accounts& accounts = call.backend.accounts;
    const std::string device = call.Param("uuid");
    if (device.size() < kShortestDeviceId) throw Refusal{"无法识别这台设备"};
    const std::optional<int> account = accounts.OfDevice(device);
    if (call.Param("appId") == std::to_string(kHallGameId)) {  // only asks whether there is one
        if (!account) throw Refusal{"这台设备还没有游客账号"};
        return Success();
    }
    if (account) return LogIn(accounts, *account);
    if (!kGuestsOfCaller.Allows(accounts, call.peer)) throw Refusal{"操作过于频繁，请稍后再试"};
    kGuestsOfCaller.Count(accounts, call.peer);
    return LogIn(accounts, accounts.CreateGuest(device));
}

WebReply ByToken(const WebCall& call) {
    const auto player = call.backend.accounts.OfToken(call.Param("token"));
    if (!player) throw Refusal{"登录已失效，请重新登录"};
    return DescribeLogin(call.backend.accounts, *player, call.Param("token"));
}

WebReply ListRoles(const WebCall& call) {
    Json list;
    for (const auto& [player, token] : RolesOf(call.backend.accounts, *Caller(call), call.Param("token"))) {
        list.Push(Json::Object({{"user_id", player->id},
                                {"name", player->name},
                                {"purl", player->HeadPicture()},
                                {"token", token},
                                {"regist_time", player->created}}));
    }
    return Success(Json::Object({{"data", list}}));
}

WebReply CreateRole(const WebCall& call) {
    Accounts& accounts = call.backend.accounts;
    const auto caller = Caller(call);
    if (accounts.Roles(caller->accountId).size() >= kMostRoles) throw Refusal{"角色数量已达上限"};
    const auto role = accounts.Load(accounts.CreateRole(caller->accountId));
    role->certification = caller->certification;
    return Success(Json::Object({{"userId", role->id}}));
}

/// Nobody here could check what another company's token claims.
WebReply RefuseThirdParty(const WebCall&) { throw Refusal{"本地服务器不支持第三方账号"}; }

WebReply RefusePayment(const WebCall&) {
    const char* info = "本地服务器不收取任何费用";  // an order reads it beside the result, a charge inside
    return Json::Object({{"result", Json::Object({{"code", 1}, {"info", info}})}, {"info", info}});
}

const Route kRoutes[] = {
    {"open/v4/user/ios/creategt", {Signed::WithCode, &AsGuest}},
    {"open/v4/user/ios/lbtoken", {Signed::WithCode, &ByToken}},
    {"open/v4/user/role/related_list/query", {Signed::WithCode, &ListRoles}},
    {"open/v4/user/role/create", {Signed::WithCode, &CreateRole}},
    {"open/v3/user/ios/psid", {Signed::WithCode, &RefuseThirdParty}},
    {"open/v6/user/LoginBySnsIdNoVerify", {Signed::WithCode, &RefuseThirdParty}},
    {"open/v6/user/bindBySnsId", {Signed::WithCode, &RefuseThirdParty}},
    {"open/v4/sk/ios/order", {Signed::WithCode, &RefusePayment}},
    {"open/v4/pay/charge", {Signed::WithCode, &RefusePayment}},
};

}  // namespace

Json LogIn(Accounts& accounts, int account, int userId) {
    const std::vector<int> roles = accounts.Roles(account);
    if (std::find(roles.begin(), roles.end(), userId) == roles.end()) userId = roles.at(0);
    return DescribeLogin(accounts, *accounts.Load(userId), accounts.IssueToken(userId));
}

}  // namespace reef::standin
