// The weekly gift for a player whose device lets the game send notices, and the notices that the game plans for the
// device. Whether the device allows them is the client's to know.

#include "engine/text/date_time.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

const Goods kWeeklyGift{{kGold, 20000}, {kDiamonds, 10}, {3101, 2}};

/// A planned notice, due at that hour of the local day.
struct Notice {
    int id;
    std::string_view key;  ///< of its title and body, after "string_push_notice_title_" and "..._body_"
    std::string_view row;  ///< its line in the settings
    int hour;
};

// 10012 and the like would share the switch of 10011, the hatching's notice.
const Notice kNotices[] = {
    {10001, "10001", "开运福利开始时提醒我", 12},
    {10002, "10002", "幸运抽奖开启时提醒我", 19},
    {10003, "10003", "龙王现身龙宫时提醒我", 20},
    {10011, "10011", "宝蛋即将孵化时提醒我", 21},
};

/// Weeks start on Monday, local time.
DateTime WeekStart() {
    const DateTime today = DateTime::Now().Date();
    return today.AddDays(-((today.DayOfWeek() + 6) % 7));
}

bool ClaimedThisWeek(const Player& player) {
    return player.notes.Get("push_gift_week") == Json(WeekStart().Format("yyyyMMdd"));
}

void SendInfo(Link& link, const Json&) {
    const int64_t nextWeek = WeekStart().AddDays(7).LocalToUnixMs() / kMsPerSecond;
    link.Send("game", "push_gift_info",
              Json::Object(
                  {{"code", 0},
                   {"res", Json::Object({{"state", ClaimedThisWeek(*link.player) ? 1 : 0}, {"next_ts", nextWeek}})}}));
}

void Claim(Link& link, const Json&) {
    Player& player = *link.player;
    if (ClaimedThisWeek(player)) return link.Send("game", "get_push_gift_reward", Json::Object({{"code", 1}}));
    player.notes.Set("push_gift_week", WeekStart().Format("yyyyMMdd"));
    player.Give(kWeeklyGift);
    Json rewards = Json::Array();
    for (const auto& [item, count] : kWeeklyGift)
        rewards.Push(Json::Object({{"name", WireName(item)}, {"count", count}}));
    link.Send("game", "get_push_gift_reward",
              Json::Object({{"code", 0}, {"res", Json::Object({{"rewards", rewards}})}}));
    SendModuleTips(link);
}

int SecondsUntilHour(int hour) {
    const DateTime now = DateTime::Now();
    DateTime due = now.Date();
    due.hour = hour;
    if (due <= now) due = due.AddDays(1);
    return static_cast<int>((due.LocalToUnixMs() - now.LocalToUnixMs()) / kMsPerSecond);
}

void SendNotices(Link& link, const Json&) {
    Json list = Json::Array();
    for (const Notice& notice : kNotices) {
        list.Push(Json::Object({{"id", notice.id},
                                {"title", fmt::format("string_push_notice_title_{}", notice.key)},
                                {"sub_title", ""},
                                {"content", fmt::format("string_push_notice_body_{}", notice.key)},
                                {"ui", notice.row},
                                {"remain_seconds", SecondsUntilHour(notice.hour)},
                                {"push", 1}}));
    }
    link.Send("game", "personalize_push", Json::Object({{"code", 0}, {"ret", Json::Object({{"push_list", list}})}}));
}

void AddGiftDot(Link& link, Json& modules) {
    modules.Push(Json::Object({{"name", "push_gift"}, {"type", 0}, {"count", ClaimedThisWeek(*link.player) ? 0 : 1}}));
}

void ListPushGift(Link&, Json& info) {
    info.Push(Json::Object({{"Id", "push_gift"}, {"name", "通知礼包"}, {"isOpen", 1}}));
}

const Request kRequests[] = {
    {"game/push_gift_info", &SendInfo}, {"game/get_push_gift_reward", &Claim}, {"game/personalize_push", &SendNotices}};
const OnModuleTips kDot{&AddGiftDot};
const OnActivityList kEntry{&ListPushGift};

}  // namespace
}  // namespace reef::standin
