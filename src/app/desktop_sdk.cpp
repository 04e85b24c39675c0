/*
 * Answers on the desktop the calls that the game makes to its native SDK. Plain questions get
 * their value straight from DesktopSdk::CallStatic, while a "callSDKFunction" carries a JSON
 * command that RunCommand hands to one of the functions here. The outcome of a command comes back
 * later, as a message sent through Raise. Logins and payments also go to the account service by
 * way of RequestAccount, and payments, shares and exits first ask the player in a message box.
 */
#include "app/desktop_sdk.h"

#include <filesystem>
#include <map>

#include "app/desktop_notices.h"
#include "config/texts.h"
#include "core/global.h"
#include "core/utils/device.h"
#include "engine/anim/timers.h"
#include "engine/base/application.h"
#include "engine/io/files.h"
#include "engine/render/input.h"
#include "engine/render/screen.h"
#include "engine/resources/content.h"
#include "engine/text/strings.h"
#include "platform/bridge/account_service.h"
#include "platform/bridge/framework.h"
#include "platform/bridge/sdk_events.h"
#include "player/me.h"
#include "ui/notices/message_box.h"
#include "ui/notices/message_tip.h"

namespace reef {
namespace {

using namespace SdkEvents;
using AccountService::Reply;

/// Where the account service is told that an order counts as paid.
constexpr std::string_view kConfirmPaymentPath = "open/v4/pay/confirm?";

/// Like a real SDK's, a message arrives after the call that caused it has returned.
void Raise(std::string_view event, Json members = {}) {
    // The members share one object with "cmd", so an account's fields arrive at the top level of
    // the message. The text is made now and copied into the timer's callback, which outlives this
    // call.
    const std::string text = members.Set("cmd", event).Dump();
    Timers::After(0, [text] { Framework4Vexa::Instance()->OnJavaMessage(text); });
}

void Toast(std::string_view key) { MessageTip::Inst()->Show(Config::Str(key)); }

void RequestAccount(std::string_view path, Utils::UrlParams params, Callback<void(const Json&)> onSuccess,
                    Callback<void(const std::string& info)> onFailure) {
    // The ids of the app, the client and the device go with each account request, beside the
    // caller's own parameters.
    params.insert({{"appId", SDKInterface::appId}, {"clientId", Global::clientId}, {"uuid", Utils::GetDeviceUUID()}});
    AccountService::Get(path, params, [onSuccess, onFailure](int code, const std::string& text) {
        // A body that does not parse becomes null, which is not an object, so it is treated like a
        // failed transfer: the player is told to retry later. Past this point Reply can count on
        // an object.
        if (code != Utils::kHttpOk || !Json::TryParse(text).value_or(nullptr).IsObject()) {
            return onFailure(AccountService::kRetryLater);
        }
        const Reply reply(text);
        // Exactly one of the two callbacks runs for a response; a refusal without a text of its
        // own passes an empty one.
        reply.succeeded ? onSuccess(reply.result) : onFailure(reply.Refusal().value_or(""));
    });
}

void FailLogin(const std::string& info) { Raise(MSG_LOGIN_FAILED, Json::Object({{"info", info}})); }

// The holder is either the game's own command or the reply to a guest login; both carry the
// "token" read here.
void LogInByToken(const Json& holder) {
    RequestAccount(
        AccountService::kTokenLoginPath, {{"token", holder.String("token")}},
        [](const Json& account) { Raise(MSG_LOGIN_SUCCESS, account); }, &FailLogin);
}

void LogInByType(const Json& command) {
    // Guest is the one type known here, and any other fails at once with a text for the player. A
    // guest login takes two requests: the first yields a token, which LogInByToken then exchanges
    // for the account.
    if (command.String("loginType") != AccountService::kGuestLogin)
        return FailLogin(Config::Str("string_desktop_no_login_type"));
    RequestAccount(AccountService::kGuestLoginPath, {}, &LogInByToken, &FailLogin);
}

void AskToExit(const Json& command) {
    // The lobby's way to ask for the login screen.
    if (command.String("sdk") == "plugin") return Raise(RETURN_TO_LOGIN);
    // Only agreeing raises a message; declining leaves the game as it was.
    MessageBox::Inst()->Show([] { Raise(MSG_USER_CLICK_EXIT_IN_SDK); }, nullptr, Config::Str("string_desktop_exit"));
}

/// `prefix` begins the command's keys for the product.
void ShowPaymentSheet(const Json& command, const std::string& prefix) {
    // With the prefix "diamond" the keys are diamondId, diamondName and diamondPrice; with "prod"
    // they are prodId, prodName and prodPrice. The order is built now, because the command may be
    // gone by the time the player agrees.
    const Utils::UrlParams order{{"userId", command.String("userId")},
                                 {"token", Global::token},
                                 {"prodId", command.String(prefix + "Id")},
                                 {"prodOrderId", command.String("prodOrderId")}};
    // Both callbacks run after this function has returned, so they share the flag on the heap. It
    // tells a box closed after agreeing from one closed without it.
    const auto confirmed = std::make_shared<bool>(false);
    const auto confirm = [order, confirmed] {
        *confirmed = true;
        // A refusal is a failed payment, which the game hears as a cancelled one.
        RequestAccount(kConfirmPaymentPath, order, {}, [](const std::string&) { Raise(MSG_BUY_CANCEL); });
    };
    // This relies on confirm running before it; otherwise an agreed payment would also be reported
    // as cancelled.
    const auto closed = [confirmed] {
        if (!*confirmed) Raise(MSG_BUY_CANCEL);
    };
    MessageBox::Inst()->ShowWithDestroy(
        confirm, nullptr,
        Config::StrFormat("string_desktop_payment", command.String(prefix + "Name"), command.String(prefix + "Price")),
        closed);
}

/// The desktop's share sheet: what would be shared, which goes to the clipboard once the player agrees. Only then is
/// the share done; a sheet closed without it is a failed share.
void Share(const Json& command) {
    const std::string lines[] = {command.String("title"), command.String("content"), command.String("url")};
    // Trimming drops the line breaks that an empty title or link leaves at the ends; an empty
    // content between the two still leaves a blank line.
    const std::string shared{Strings::Trim(Strings::Join(lines, "\n"))};
    // Shared by the two callbacks for the same reason as in ShowPaymentSheet: without it, closing
    // after a successful share would report a failure too.
    const auto confirmed = std::make_shared<bool>(false);
    const auto share = [shared, confirmed] {
        *confirmed = true;
        Input::SetClipboard(shared);
        Toast("string_desktop_shared");
        Raise(MSG_WECHAT_SHARE_SUCCESS);
    };
    const auto closed = [confirmed] {
        if (!*confirmed) Raise(MSG_WECHAT_SHARE_FAILED);
    };
    MessageBox::Inst()->ShowWithDestroy(share, nullptr, Config::StrFormat("string_desktop_share", shared), closed);
}

void RunCommand(const Json& command) {
    // The commands that the desktop cannot carry out answer with their failure message, so the
    // game hears an outcome for them as well.
    static const std::map<std::string, void (*)(const Json&)> kCommands{
        {"loginByType", &LogInByType},
        {"loginByToken", &LogInByToken},
        {"shanyanLogin", [](const Json&) { Raise(MSG_SHANYAN_SHOW_FAILED); }},
        {"shanyanBind", [](const Json&) { Raise(MSG_SHANYAN_BIND_FAILED); }},
        {"thirdExtend", [](const Json& asked) { Raise(MSG_THIRD_EXTEND_FAILED, asked.Get("param")); }},
        {"ask_sdk_exit_ornot", &AskToExit},
        {"payDiamond", [](const Json& order) { ShowPaymentSheet(order, "diamond"); }},
        {"buyCoinDirect", [](const Json& order) { ShowPaymentSheet(order, "prod"); }},
        {"share", &Share}};
    // A command that is not in the table is ignored, and no message follows.
    if (const auto known = kCommands.find(command.String("cmd")); known != kCommands.end()) known->second(command);
}

Value FreeBytes() {
    // The folder has to exist first, as std::filesystem::space throws for a missing path. Of its
    // figures, "available" is what an ordinary user may still fill.
    Files::MakeFolders(Files::CacheDir());
    return std::filesystem::space(Files::CacheDir()).available;
}

/// A figure of the first battery as the kernel reports it; 0 on a machine without one.
int BatteryFigure(std::string_view name) {
    constexpr char kSupplies[] = "/sys/class/power_supply";
    for (const std::string& supply : Files::List(kSupplies)) {
        // Other supplies, such as a mains adapter, are passed over. The first battery decides the
        // answer, even when it lacks the figure asked for, which then reads as 0.
        if (!supply.starts_with("BAT")) continue;
        return Strings::TryParseInt(Files::TryRead(fmt::format("{}/{}/{}", kSupplies, supply, name)).value_or(""))
            .value_or(0);
    }
    return 0;
}

Value AskBattery(std::string_view method, const Args& arguments) {
    // The kernel reports microvolts, so 12345000 becomes 12345 millivolts.
    if (method == "getVoltage") return BatteryFigure("voltage_now") / 1000;
    switch (arguments.Get<BatteryProperty>(0)) {
        case BatteryProperty::ChargeCounter: return BatteryFigure("charge_now");
        case BatteryProperty::CurrentNow: return BatteryFigure("current_now");
        case BatteryProperty::Level: return BatteryFigure("capacity");
    }
    // A property without a case above is answered with 0.
    return 0;
}

class DesktopSdk final : public NativeSdk {
    /// What is not named here (advertising ids, the SDK's analytics) has the neutral answer.
    Value CallStatic(std::string_view className, std::string_view method, const Args& arguments) override {
        // Tested before the method names, so a call to the battery class never reaches the answers
        // below.
        if (className == kBatteryManager) return AskBattery(method, arguments);
        if (method == "getDeviceId") return Utils::GetDeviceUUID();
        if (method == "getDeviceAccount") return true;
        if (method == "getDisplayWidth") return Screen::Width();
        if (method == "getDisplayHeight") return Screen::Height();
        if (method == "getDeviceAvailableSpace") return FreeBytes();
        if (method == "getFileData") return Content::Read(arguments.String(0));
        if (method == "readTextFromClipboard") return Input::Clipboard();
        if (method == "isAllowedNotification") return DesktopNotices::Allowed() ? 1 : 0;
        if (method == "getNotificationParam") return DesktopNotices::LaunchParam();

        // The methods from here on act instead of answering. Apart from "jumpAppMarket" they run
        // on to the empty value at the end; a method has one name, so no second branch can match.
        if (method == "callSDKFunction") RunCommand(Json::Parse(arguments.String(0)));
        if (method == "writeTextToClipboard") Input::SetClipboard(arguments.String(0));
        if (method == "requestNotificationPerm") DesktopNotices::Allow();
        if (method == "pushLocalNotification") {
            const Json notice = Json::Parse(arguments.String(1));
            // The arguments are the alarm id, the notice as JSON and the delay in milliseconds,
            // which is read as a long.
            DesktopNotices::Schedule(arguments.Int(0), arguments.Long(2), notice.String("title"),
                                     notice.String("content"));
        }
        if (method == "cancelLocalNotification") DesktopNotices::Cancel(arguments.Int(0));
        if (method == "cancelAllLocalNotifications") DesktopNotices::CancelAll();
        if (method == "jumpAppMarket") {
            Toast("string_desktop_no_store");
            // Tells the caller that no store was opened.
            return false;
        }
        // The player sees the contact text held in Me::communicate, or a fixed text while that is
        // empty.
        if (method == "showAIHelp")
            Sdk().ShowError(Me::communicate.empty() ? Config::Str("string_desktop_no_service") : Me::communicate);
        if (method == "installAPK") fmt::print("A new version is at {}; install it by hand.\n", arguments.String(0));
        if (method == "doRestart") {
            fmt::print("The game ends now; start it again.\n");
            Application::Quit();
        }
        return {};
    }
};

}  // namespace

// Client's constructor installs this before Launch loads the boot scene, so the scene's first SDK
// calls already find it.
std::shared_ptr<NativeSdk> MakeDesktopSdk() { return std::make_shared<DesktopSdk>(); }

}  // namespace reef
