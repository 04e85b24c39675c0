// The script's `standin` table: the player's state on the server, accounts and faults.

#include "tools/drive/standin_control.h"

#include <optional>

#include "engine/base/members.h"
#include "engine/io/json_value.h"
#include "player/me.h"
#include "standin/hall/profile.h"
#include "standin/link/link.h"
#include "standin/web/login.h"

namespace reef::drive {
namespace {

using standin::Backend;
using standin::Link;
using standin::Player;

/// The client's player or, before a login, what new accounts start as.
Player& Own(Backend& backend) {
    return Me::userId == 0 ? backend.accounts.newcomer : *backend.accounts.Load(static_cast<int>(Me::userId));
}

Json DescribePlayer() {
    return WithBackend([](Backend& backend) { return Own(backend).Describe(); });
}

/// What waits in settle boxes is not counted until the client has claimed it.
int64_t Count(int item) {
    return WithBackend([&](Backend& backend) { return Own(backend).Count(item); });
}

// Applies the state, commits it and then, if the player has a link, sends the new user info and
// game data so that the client sees the change. Without a link only the server's side changes.
// Before a login the change lands on the newcomer, and so on accounts made later.
void Change(const Json& state) {
    WithBackend([&](Backend& backend) {
        Own(backend).Apply(state);
        backend.accounts.Commit();
        if (Link* link = backend.LinkOf(static_cast<int>(Me::userId))) {
            standin::SendUserInfo(*link);
            standin::SendGameData(*link, standin::kFishGameId);
        }
    });
}

/// A script's `items` has numbers for keys, which JSON has not.
void Set(const Value& table) {
    // The table is rebuilt key by key because `items` needs its own treatment: `{items = {[7] =
    // 20}}` becomes `{"items": {"7": 20}}`. Other values go through ToJson as they are.
    Json state = Json::Object();
    for (const auto& [key, value] : table.Entries()) {
        if (key.String() != "items") {
            state.Set(key.String(), ToJson(value));
            continue;
        }
        Json items = Json::Object();
        for (const auto& [item, count] : value.Entries()) items.Set(std::to_string(item.Int()), count.Long());
        state.Set("items", items);
    }
    Change(state);
}

/// An account with a phone number and a password, and as many roles as asked (one unless told).
void AddAccount(std::string_view mobile, std::string_view password, std::optional<int> roles) {
    WithBackend([&](Backend& backend) {
        const int account = backend.accounts.CreateForMobile(mobile);
        backend.accounts.SetPassword(account, standin::Accounts::Password::Of(password));
        // Counts down to 1 because the account already has its first role: 3 adds two more, while
        // 1, 0 or a negative number adds none.
        for (int more = roles.value_or(1); more > 1; --more) backend.accounts.CreateRole(account);
    });
}

std::string SmsCode(const std::string& mobile) {
    return WithBackend([&](Backend& backend) { return standin::SmsCodeOf(backend, mobile); });
}

template <class F>
void ForEachLink(F use) {
    WithBackend([&](Backend& backend) {
        for (Link& link : backend.links) use(link);
    });
}

void Push(std::string_view cmd, const Value& result) {
    // A script that leaves the result out sends an empty object rather than null.
    ForEachLink([&](Link& link) { link.Send(cmd, result.IsNull() ? Json::Object() : ToJson(result)); });
}

// The fault is a template argument, so each instance is a plain function that can be exposed under
// its own name. Called with nothing it switches the fault on, so `standin.silence()` starts it and
// `standin.silence(false)` ends it.
template <bool standin::Faults::*fault>
void Switch(const Value& on) {
    WithBackend([&](Backend& backend) { backend.faults.*fault = on.IsNull() || on.Bool(); });
}

// Names add up over several calls, and naming one twice changes nothing. There is no call to take
// back a single name; Mend drops them all.
template <std::set<std::string> standin::Faults::*files>
void Spoil(const std::string& name) {
    WithBackend([&](Backend& backend) { (backend.faults.*files).insert(name); });
}

// Overwrites one text of the backend itself. As it lies outside `faults`, Mend does not restore
// it.
template <std::string Backend::*text>
void Replace(const std::string& value) {
    WithBackend([&](Backend& backend) { backend.*text = value; });
}

void Mend() {
    // A fresh Faults replaces the old one, which resets the switches of Switch and the names of
    // Spoil in one go.
    WithBackend([](Backend& backend) { backend.faults = {}; });
}

void ExtendStartUp(const Value& keys) {
    // Replaces the extras of an earlier call instead of merging with them.
    WithBackend([&](Backend& backend) { backend.startUpExtras = ToJson(keys); });
}

int Requests(const std::string& key) {
    return WithBackend([&](Backend& backend) { return backend.served[key]; });
}

/// How often each request of the game link has been served, none left out.
std::map<std::string, int64_t> Served() {
    return WithBackend([](Backend& backend) {
        std::map<std::string, int64_t> served;
        // Goes by the list of known keys rather than by what was counted, so a request that never
        // came appears with 0.
        for (const std::string& key : standin::Request::Keys()) served[key] = backend.served[key];
        return served;
    });
}

int64_t Gold() { return Count(standin::kGold); }
int64_t Diamonds() { return Count(standin::kDiamonds); }
// Goes through Change, so a connected client is told at once.
void Certify(std::string_view state) { Change(Json::Object({{"certification", state}})); }
void CloseLinks() { ForEachLink(std::mem_fn(&Link::Close)); }
void LogOut() {
    // The text tells the player that the account has logged in on another device.
    ForEachLink([](Link& link) { link.LogOut("您的账号已在其他设备登录"); });
}
std::string Url() { return Session::Current().StandIn().Url(); }

}  // namespace

REEF_EXPOSE(standin, s) {
    s.Function("url", &Url);
    s.Function("player", &DescribePlayer);
    s.Function("gold", &Gold);
    s.Function("diamonds", &Diamonds);
    s.Function("item", &Count);
    s.Function("set", &Set);
    s.Function("certification", &Certify);
    s.Function("add_account", &AddAccount);
    s.Function("sms_code", &SmsCode);
    s.Function("requests", &Requests);
    s.Function("served", &Served);
    s.Function("push", &Push);

    s.Function("silence", &Switch<&standin::Faults::silent>);
    s.Function("maintenance", &Switch<&standin::Faults::maintenance>);
    s.Function("close", &CloseLinks);
    s.Function("logout", &LogOut);
    s.Function("corrupt", &Spoil<&standin::Faults::corrupt>);
    s.Function("missing", &Spoil<&standin::Faults::missing>);
    s.Function("mend", &Mend);
    s.Function("serve", &Replace<&Backend::contentFolder>);
    s.Function("agreement", &Replace<&Backend::agreementVersion>);
    s.Function("startup", &ExtendStartUp);
}

}  // namespace reef::drive
