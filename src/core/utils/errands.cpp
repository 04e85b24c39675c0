/*
 * Carries out small jobs for the interface and exposes them to scripts in one table at the end.
 * Most send one request to the server or read one piece of player state. Two keep state between
 * calls: the draw lock, which a timer releases, and the pending return event, which `Register`
 * stores and `ToPrevUI` uses up after `InitUIJump` has connected it to the closing events.
 */
#include "core/utils/errands.h"

#include "boot/scenes/scene_loading.h"
#include "config/texts.h"
#include "core/events/activity_events.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/events/task_events.h"
#include "core/utils/runner.h"
#include "core/utils/server_clock.h"
#include "engine/io/prefs.h"
#include "net/net_sender.h"
#include "net/requests/activities.h"
#include "platform/bridge/framework.h"
#include "player/me.h"
#include "ui/notices/message_tip.h"

namespace reef::Utils {
namespace {

constexpr float kSecondsBetweenDraws = 2;
constexpr float kCopiedToastSeconds = 2;
/// Where the server has not said who is a super VIP, those above this level are.
constexpr int kHighestOrdinaryVip = 2;

bool isLuckyStrikeDraw = false;
// A copy of the text and not a view, since a script's string may be gone by the time a window
// closes. Empty means that nothing is pending.
std::string _evt;
bool _inited = false;

}  // namespace

void LuckyStrikeDraw(int type) {
    // Sets the lock and tests its former value in one step, so a second draw within two seconds is
    // dropped without a request.
    if (std::exchange(isLuckyStrikeDraw, true)) return;
    NetSender::LuckyStrikeDraw(type);
    Inst().CallAfter(kSecondsBetweenDraws, &ResetLuckyStrikeDraw);
}

void ResetLuckyStrikeDraw() { isLuckyStrikeDraw = false; }

void LuckyStrikeBox(int index) {
    NetSender::SendFishMsg("game", "second_anniversary_lottery_lock_box_reward", {{"index", index}});
}

void ThemeSetRemind(int rewardId, bool isOn) {
    NetSender::SendTableMsg("activity_fish", "theme_set_moduletip", {{"theme_exchange_id", rewardId}, {"isOn", isOn}});
}

void ThemeGet(int taskId) {
    NetSender::SendFishMsg("activity_fish", "theme_get_task_reward", {{"theme_task_id", taskId}});
}

void ThemeExchange(int rewardId) {
    NetSender::SendFishMsg("activity_fish", "theme_exchange_reward", {{"theme_exchange_id", rewardId}});
}

void GotoVIP() {
    // The server's word comes first: a `super_vip` of 0 gives "0" at any level. Only -1 falls back
    // to the level, where 2 gives "0" and 3 gives "1".
    const bool superVip = Me::super_vip > 0 || (Me::super_vip == -1 && Me::vipLevel > kHighestOrdinaryVip);
    Sdk().ShowElva(superVip ? "1" : "0", Me::vipLevel);
}

void CopyToClipboard(std::string_view text) {
    Sdk().WriteClipboard(std::string(text));
    MessageTip::Inst()->Show(Config::Str("string_guanzhugongzhonghao"), kCopiedToastSeconds);
}

void InitUIJump() {
    // Later calls return here, so the listeners are registered only once.
    if (std::exchange(_inited, true)) return;
    for (const auto closed : {Events::EVT_CLOSE_ACTIVITY, Events::CLOSE_SHOP, Events::EVT_HIDE_ACHIEVEMENT_MAIN})
        EventCenter::Listen(closed, &ToPrevUI);
}

void Register(std::string_view e) { _evt = e; }

void ToPrevUI() {
    // The stored event is emptied before the trigger runs, so a listener may register the next one
    // without losing it, and a second closing event sends nothing.
    if (!_evt.empty()) EventCenter::Trigger(std::exchange(_evt, {}));
}

bool GetWarcraftTipSign(std::string_view name) {
    const DateTime today = DateTime::Now();
    const std::string key = Format("{0}/{1}/{2}_{3}", today.year, today.month, today.day, name);
    // Asking counts as showing: the first call for a name on a given day leaves a mark and returns
    // true, and later calls that day return false.
    if (!Prefs::GetString(key).empty()) return false;
    Prefs::SetString(key, "nowTime");
    return true;
}

// The server clock runs in milliseconds and the end time in seconds, hence the division.
bool IsInvestNewUser() { return Me::investNewUserEndTS > GetServerNowTime() / kMsPerSecond; }

bool IsFromFishGame() { return SceneLoading::LastSceneName == "game"; }

int GetFireGunLevel() { return Me::weaponId; }

void SetPrefInt(std::string_view key, int value) { Prefs::SetInt(key, value); }

int GetPrefInt(std::string_view key, int defalutValue) { return Prefs::GetInt(key, defalutValue); }

REEF_EXPOSE(Utils, s) {
    s.Function("LuckyStrikeDraw", &LuckyStrikeDraw);
    s.Function("ResetLuckyStrikeDraw", &ResetLuckyStrikeDraw);
    s.Function("LuckyStrikeBox", &LuckyStrikeBox);
    s.Function("ThemeSetRemind", &ThemeSetRemind);
    s.Function("ThemeGet", &ThemeGet);
    s.Function("ThemeExchange", &ThemeExchange);
    s.Function("GotoVIP", &GotoVIP);
    s.Function("CopyToClipboard", &CopyToClipboard);
    s.Function("InitUIJump", &InitUIJump);
    s.Function("Register", &Register);
    s.Function("ToPrevUI", &ToPrevUI);
    s.Function("GetWarcraftTipSign", &GetWarcraftTipSign);
    s.Function("IsInvestNewUser", &IsInvestNewUser);
    s.Function("IsFromFishGame", &IsFromFishGame);
    s.Function("GetFireGunLevel", &GetFireGunLevel);
    s.Function("SetPrefInt", &SetPrefInt);
    s.Function("GetPrefInt", &GetPrefInt);
}

}  // namespace reef::Utils
