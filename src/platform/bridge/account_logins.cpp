// SDKInterface's logins, SMS codes and bindings.

#include "core/events/event_center.h"
#include "core/global.h"
#include "engine/base/settings.h"
#include "engine/io/json_value.h"
#include "engine/io/prefs.h"
#include "net/net_monitor.h"
#include "platform/bridge/account_service.h"
#include "platform/bridge/sdk_events.h"
#include "platform/bridge/sdk_interface.h"
#include "player/me.h"
#include "ui/notices/message_box.h"
#include "ui/notices/message_tip.h"

namespace reef {

using namespace AccountService;
using namespace SdkEvents;

namespace {

const Setting kGuestCheckClientId{"account.guest_check_client", "Android_5.280_qvGuest.0-hall9999.official.hall",
                                  "The client id under which the account service is asked for this device's guest"};
const Setting kPcAccountPrefix{"account.pc_prefix",
                               "pc:", "What the account service puts before a PC platform's token"};

constexpr std::string_view kUnverifiedSnsLoginPath = "open/v6/user/LoginBySnsIdNoVerify?";

/// The end of a login whose reply is the account record.
void AnnounceAccount(int code, const std::string& text, void (*onRefusal)() = nullptr) {
    // Success needs both the HTTP code and a reply that says so. `onRefusal` runs only if the
    // service answered with an object as its result, so a network failure leaves the saved login
    // in place. Each path ends in exactly one event.
    if (code == Utils::kHttpOk) {
        const Reply reply(text);
        if (reply.succeeded) return EventCenter::Trigger(MSG_LOGIN_SUCCESS, {reply.result});
        if (onRefusal && reply.result.IsObject()) onRefusal();
    }
    EventCenter::Trigger(MSG_LOGIN_FAILED, {text});
}

// Forgets the saved login type and token along with closing the monitor, so that a token the
// service has refused is not left in the preferences.
void DropRefusedLogin() {
    NetMonitor::Inst().Close();
    Prefs::DeleteKey(kLastLoginType);
    Prefs::DeleteKey(kLastLoginToken);
}

}  // namespace

// The first half of a login in two steps. The reply brings only a token, which loginByToken
// exchanges for the account record, so success is not announced here. An HTTP failure shows an
// error and sends the event without text; a refusal shows nothing and passes the reply's text to
// the listeners.
void SDKInterface::OnLoginTicket(int code, Str text) {
    if (code != Utils::kHttpOk) {
        EventCenter::Trigger(MSG_LOGIN_FAILED);
        return ShowError(kRetryLater);
    }
    const Reply reply(text);
    reply.succeeded ? loginByToken(reply.result.String("token")) : EventCenter::Trigger(MSG_LOGIN_FAILED, {text});
}

// BeginLogin runs twice on this path, first with the guest type here and then with the account
// type in loginByToken.
void SDKInterface::loginByGuest() {
    BeginLogin(kGuestLogin);
    Get(kGuestLoginPath, WithTracking(WithDevice({})), {this, &SDKInterface::OnLoginTicket});
}

// Asks the guest login path whether this device has an account, without logging in: there is no
// BeginLogin and the token in the reply is not used. The flag is cleared first, so it stays false
// after a failure or refusal, and only a success triggers the event.
void SDKInterface::CheckGuestAccount() {
    hasDeviceAccount = false;
    Get(kGuestLoginPath, WithTracking(WithDevice({{"appId", "9999"}, {"clientId", kGuestCheckClientId.Text()}})),
        {this, [this](int code, Str text) {
             if (code != Utils::kHttpOk || !Reply(text).succeeded) return;
             hasDeviceAccount = true;
             EventCenter::Trigger(UPDATE_LOGIN_TYPES);
         }});
}

// The second step for guest, password, SMS and Shanyan logins. It is the one login that passes
// DropRefusedLogin, as a refusal here concerns the token itself.
void SDKInterface::loginByToken(Str token) {
    BeginLogin(kAccountLogin);
    Get(kTokenLoginPath, WithTracking(WithDevice({{"token", token}})),
        [](int code, Str text) { AnnounceAccount(code, text, &DropRefusedLogin); });
}

// Done in one step, since the reply is already the account record. The third argument is ignored,
// and a refusal leaves the saved login alone.
void SDKInterface::wxlogin(Str snsId, Str snsToken, Str) {
    BeginLogin("weixin");
    Get("open/v3/user/ios/psid?", WithTracking(WithDevice({{"snsId", snsId}, {"snsToken", snsToken}})),
        [](int code, Str text) { AnnounceAccount(code, text); });
}

void SDKInterface::sdkLoginWithPassword(Str mobile, Str password, Str userId) {
    BeginLogin(kAccountLogin);
    RequestThen("open/v4/user/ios/checkpd?",
                WithTracking(WithDevice({{"mobile", mobile}, {"password", password}, {"userId", userId}})),
                [this](const Json& result) { loginByToken(result.String("token")); });
}

void SDKInterface::sdkLoginWithCode(Str mobile, Str smscode) {
    BeginLogin(kAccountLogin);
    RequestThen("open/v4/user/checkSmsVerifyCode?",
                WithTracking(WithDevice({{"mobile", mobile}, {"vcode", smscode}, {"oaid", GetOaid()}})),
                [this](const Json& result) { loginByToken(result.String("token")); });
}

void SDKInterface::Game360Login(const Json& credentials) {
    // Built by hand, without WithDevice or WithTracking; "imei" is the literal text "null". With
    // the default prefix, the token "abc" gives the "snsId" "pc:abc".
    Utils::UrlParams params{{"appId", appId},
                            {"clientId", Global::clientId},
                            {"imei", "null"},
                            {"snsId", kPcAccountPrefix.Text() + credentials.String("token")}};
    for (const char* key : {"g_key", "s_key", "u_subsite", "u_channel", "u_form", "q_mid", "q_mac", "q_m2", "ch_yid",
                            "ch_login_name", "ch_user_name", "ch_login_type", "ch_uid"}) {
        params[key] = credentials.String(key);
    }
    const auto onReply = [this](int code, Str text) {
        // HTTP failures and successes both go the usual way through OnLoginTicket. Only a refusal
        // reaches the message box, and its failure event waits for the box's callback.
        if (code != Utils::kHttpOk || Reply(text).succeeded) return OnLoginTicket(code, text);
        MessageBox::Inst()->Show([] { EventCenter::Trigger(MSG_LOGIN_FAILED); }, "登录失败，请重试");
    };
    Get(kUnverifiedSnsLoginPath, params, {this, onReply});
}

// Shared by login and binding. The token goes out twice: bare as "sy_token", and behind "shanyan:"
// as the "snsId".
Utils::UrlParams SDKInterface::ShanyanParams(const Args& event) {
    const Json message = ToJson(event[0]);
    const std::string token = message.String("sy_token");
    return WithTracking(WithDevice({{"snsId", "shanyan:" + token},
                                    {"sy_appId", message.String("sy_appId")},
                                    {"sy_token", token},
                                    {"oaid", GetOaid()}}));
}

void SDKInterface::OnShanyanLoginToken(const Args& event) {
    Get(kUnverifiedSnsLoginPath, ShanyanParams(event), {this, &SDKInterface::OnLoginTicket});
}

void SDKInterface::OnShanyanBindToken(const Args& event) {
    Utils::UrlParams params = ShanyanParams(event);
    // Names the logged-in account that the phone is to be bound to; the login request goes without
    // these two.
    params.insert({{"userId", std::to_string(Me::userId)}, {"passwd", Global::userPwd}});
    const auto onReply = [this](int code, Str text) {
        if (code != Utils::kHttpOk) {
            EventCenter::Trigger(MSG_BIND_PHONE_LOGIN_FAILED);
            return ShowError(kRetryLater);
        }
        const Reply reply(text);
        if (reply.succeeded) return EventCenter::Trigger(MSG_BIND_PHONE_LOGIN_SUCESS);
        // The tip appears only if the service gave a reason, but the failure event is sent either
        // way.
        if (const auto info = reply.Refusal()) MessageTip::Inst()->Show(*info);
        EventCenter::Trigger(MSG_BIND_PHONE_LOGIN_FAILED, {text});
    };
    Get("open/v6/user/bindBySnsId?", params, {this, onReply});
}

void SDKInterface::getLoginVerifyCode(Str mobile, Action action) {
    RequestThen("open/v4/user/sendSmsVerifyCode?", WithTracking(WithDevice({{"mobile", mobile}})), action);
}

void SDKInterface::getV5LoginVerifyCode(Str mobile, Action action) {
    RequestThen("open/v5/user/ios/senscode?", WithTracking(WithDevice({{"mobile", mobile}})), action);
}

// Common to bindMobile and binbSnid, which differ in what surrounds it: the first calls BeginLogin
// and runs the caller's action, the second only triggers an event. The account's current password
// goes along from Global.
void SDKInterface::RequestBinding(Str mobile, Str vcode, Str userId, Action action) {
    RequestThen("open/v6/user/ios/dobbsnid?",
                WithDevice({{"snsId", "mobile:" + mobile},
                            {"passwd", Global::userPwd},
                            {"vcode", vcode},
                            {"userId", userId},
                            {"BIParams", GetBIParams()}}),
                action);
}

void SDKInterface::bindMobile(Str mobile, Str vcode, Str userId, Action action) {
    BeginLogin(kAccountLogin);
    RequestBinding(mobile, vcode, userId, std::move(action));
}

void SDKInterface::binbSnid(Str mobile, Str vcode, Str userId) {
    RequestBinding(mobile, vcode, userId, [] { EventCenter::Trigger(MSG_BIND_SNS_INFO_SUCCESS); });
}

void SDKInterface::sdkResetPassword(Str mobile, Str password, Str smscode) {
    // The number and password are captured by copy, because the reply comes after the caller's
    // strings may have gone.
    const auto onReply = [this, mobile, password](int code, Str text) {
        if (code != Utils::kHttpOk) return ShowError(kRetry);
        const Reply reply(text);
        if (!reply.succeeded)
            return EventCenter::Trigger(MSG_RESET_LOGIN_PASSWORD_FAILED, {reply.Refusal().value_or("")});
        // Outside the "game" scene the new password is used to log in at once, with an empty user
        // id. Inside it the player is already logged in, so the listeners just get the number and
        // the new password.
        if (Global::currentScene != "game") return sdkLoginWithPassword(mobile, password, "");
        EventCenter::Trigger(MSG_RESET_LOGIN_PASSWORD_SUCESS, {mobile, password});
    };
    Get("open/v4/user/ios/changepd?",
        WithDevice({{"mobile", mobile}, {"password", password}, {"vcode", smscode}, {"BIParams", GetBIParams()}}),
        {this, onReply});
}

}  // namespace reef
