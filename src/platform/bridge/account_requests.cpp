// SDKInterface's requests for an account that has logged in: roles, certification, payment and cancellation.

#include "core/events/account_events.h"
#include "core/events/event_center.h"
#include "core/global.h"
#include "engine/io/browser.h"
#include "platform/bridge/account_service.h"
#include "platform/bridge/sdk_events.h"
#include "platform/bridge/sdk_interface.h"
#include "platform/certification/certificate.h"
#include "platform/login/role_data.h"
#include "player/me.h"
#include "ui/notices/message_tip.h"
#include "ui/windows/ui_popup.h"

namespace reef {

using namespace AccountService;
using namespace SdkEvents;

namespace {

constexpr char kChargeFailed[] = "充值失败，请稍后重试";

std::string MyId() { return std::to_string(Me::userId); }

// Cuts off the closing slash of a base address: "abc/" gives "abc". The character is not checked,
// so a base without the slash would lose a real one. Empty text stays empty.
std::string_view WithoutLastCharacter(std::string_view text) {
    return text.substr(0, text.empty() ? 0 : text.size() - 1);
}

}  // namespace

// A failed request is dropped silently and the old list stays. The parsing comes before the event
// because listeners of ROLE_LIST_UPDATE are told nothing but that the list has changed.
void SDKInterface::ListRole(int64_t userId, Str token) {
    Get("open/v4/user/role/related_list/query?", WithTracking({{"userId", std::to_string(userId)}, {"token", token}}),
        [](int code, Str text) {
            if (code != Utils::kHttpOk) return;
            RoleData::inst.Parse(text);
            EventCenter::Trigger(Events::ROLE_LIST_UPDATE);
        });
}

// The reply is used only for its success; the new role becomes known through ListRole, which
// fetches the whole list again. The id and token are captured by copy for that second request.
void SDKInterface::CreateRole(int64_t userId, Str token) {
    const auto onReply = [this, userId, token](int code, Str text) {
        if (code != Utils::kHttpOk) return ShowError(fmt::format("创建账号失败(code={0}", code));
        Reply(text).succeeded ? ListRole(userId, token) : ShowError("创建账号失败");
    };
    Get("open/v4/user/role/create?",
        WithTracking({{"userId", std::to_string(userId)}, {"token", token}, {"uuid", deviceInfo.uuid}}),
        {this, onReply});
}

void SDKInterface::CheckUserIdentify(Str token, bool isRefreshData, int onlineTime) {
    Utils::UrlParams params{{"clientId", Global::clientId},
                            {"userId", MyId()},
                            {"token", token},
                            {"isRefreshData", isRefreshData ? "1" : "0"}};
    // A time of 0 or less is left out of the request altogether, which is how DoUserIdentify calls
    // this.
    if (onlineTime > 0) params["online_time"] = std::to_string(onlineTime);
    const auto onReply = [this](int code, Str text) {
        if (code != Utils::kHttpOk) return ShowError(kRetryLater);
        const Reply reply(text);
        // Without an object there is nothing to read, so the certification flag keeps its last
        // value and no event is sent.
        if (!reply.result.IsObject()) return;
        // Stored before success is checked, so a refusal that carries "certificationNew" 1 still
        // sets the flag to true. On success it is already up to date when the event's listeners
        // run.
        Certificate::certificationNew = reply.result.Int("certificationNew") != 0;
        if (!reply.succeeded) return;
        EventCenter::Trigger(CHECK_USERIDENTIFY_SUCCESS, {reply.result.Get("result"), reply.result.Int("bxb")});
    };
    Get("nautexo/user/getCertificationInfo?", params, {this, onReply});
}

void SDKInterface::DoUserIdentify(Str name, Str idcard) {
    // The service takes this one request unsigned.
    const std::string query = Utils::GetUrlParamsWithoutNicai({{"name", name},
                                                               {"idcard", idcard},
                                                               {"clientId", Global::clientId},
                                                               {"userId", MyId()},
                                                               {"token", Global::token},
                                                               {"jwttoken", Global::jwttoken}});
    const auto onReply = [this](int code, Str text) {
        if (code != Utils::kHttpOk) return ShowError(kRetry);
        if (!Reply(text).succeeded) return ShowError("认证失败，请重新认证!");
        // Asks for the new state after a successful certification, with "isRefreshData" as "1"
        // only in the "game" scene. The event below does not wait for that answer, so its
        // listeners cannot count on the certification flag being new.
        CheckUserIdentify(Global::token, Global::currentScene == "game", 0);
        EventCenter::Trigger(DO_USERIDENTIFY_SUCCESS);
    };
    // Puts the address together itself because the query is already built; the other account
    // requests here hand their parameters to Get.
    Utils::HttpGet(Global::sdkUrl + "nautexo/user/doCertification?" + query, kTimeoutSeconds, {this, onReply});
}

// Uses only the product and the order id; the two unnamed arguments are ignored and the count is
// fixed at "1". The tip appears as soon as the request is handed over, before its result is known.
void SDKInterface::doOrder(Str prodId, Str, Str, Str prodOrderId) {
    Get("open/v4/sk/ios/order?",
        WithTracking({{"userId", MyId()},
                      {"packageName", "ios.qorvane.nautexo.wexa"},
                      {"prodId", prodId},
                      {"prodCount", "1"},
                      {"prodOrderId", prodOrderId}}),
        {this, &SDKInterface::handleOrder});
    MessageTip::Inst()->Show("请稍候，充值请求处理中！");
}

void SDKInterface::handleOrder(int code, Str text) {
    if (code != Utils::kHttpOk) return ShowError(kChargeFailed);
    const Reply reply(text);
    // Prefers the "info" of the whole reply and falls back on the refusal's own text. The success
    // check is separate, so a reply that failed without a reason ends here with no message.
    if (reply.Refusal()) ShowError(reply.whole.String("info", *reply.Refusal()));
    if (!reply.succeeded) return;
    MessageTip::Inst()->Show("购买" + reply.result.At("chargeInfo").At("chargeData").String("orderIosCode"));
}

// Unlike doOrder it shows nothing itself: handleCharge reports each outcome as an event, and the
// listeners decide what the player sees.
void SDKInterface::doCharge(Str prodId, Str, Str, Str) {
    Get("open/v4/pay/charge?",
        WithTracking({{"userId", MyId()},
                      {"packageName", Global::packageName},
                      {"prodId", prodId},
                      {"prodCount", "1"},
                      {"fish_vip_level", std::to_string(Me::vipLevel)}}),
        {this, &SDKInterface::handleCharge});
}

void SDKInterface::handleCharge(int code, Str text) {
    if (code != Utils::kHttpOk) return EventCenter::Trigger(MSG_CHARGE_FAILED, {kChargeFailed});
    const Reply reply(text);
    // Listeners get the whole reply, not just its result. On a refusal they get the reason, or an
    // empty text if there was none.
    if (reply.succeeded) return EventCenter::Trigger(MSG_CHARGE_SUCCESS, {reply.whole});
    EventCenter::Trigger(MSG_CHARGE_FAILED, {reply.Refusal().value_or("")});
}

// Fetches the player's own user info as a probe, with the short timeout. The callback gets the
// bare HTTP code whether it worked or not, so it has to compare with kHttpOk itself; the body is
// dropped.
void SDKInterface::checkNetwork(Callback<void(int)> callback) {
    Utils::HttpGet2(UserInfoUrl(Me::userId), kShortTimeoutSeconds, [callback](int code, Str) { callback(code); });
}

// Describes the current account to the cancellation page. "ischannel" is "0" when the real-name
// SDK is the game's own and "1" for any other; "roleid" and "certification" are fixed texts that
// do not follow the player's state.
std::string SDKInterface::GetDeleteAccountParams() {
    return Utils::GetUrlParamsWithNicai("sign", {{"sdkurl", std::string(WithoutLastCharacter(Global::sdkUrl))},
                                                 {"appid", std::to_string(Global::sdkGameID)},
                                                 {"clientid", Global::clientId},
                                                 {"uid", MyId()},
                                                 {"roleid", "0"},
                                                 {"gameid", std::to_string(Global::fishGameId)},
                                                 {"cloudid", std::to_string(Global::cloudId)},
                                                 {"gamename", "Nautex"},
                                                 {"certification", "1"},
                                                 {"ischannel", Global::realNameSdk == kOwnRealNameSdk ? "0" : "1"},
                                                 {"qvsdktoken", Global::token}});
}

std::string SDKInterface::AccountCancellationUrl() {
    // The base loses its last character before the path is added, so the number of slashes at the
    // joint comes from this literal alone when the base ends in one.
    return std::string(WithoutLastCharacter(Global::agreementUrl)) + "//template/appCancel/note.html?" +
           GetDeleteAccountParams();
}

// Deletes nothing itself; it only brings up the page where the player can cancel the account.
void SDKInterface::DeleteAccount() {
    // A machine without a browser shows the page in the game's own window.
    if (!Browser::Open(AccountCancellationUrl())) UIPopup::Load("ui_login", "delete_account", false);
}

}  // namespace reef
