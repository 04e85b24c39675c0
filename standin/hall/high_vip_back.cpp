// The welcome back of a high VIP: one who comes back after a week or more away finds seven days of gifts, one for each
// day of the week that follows, each to be claimed once it is reached. Its rule and its gifts are this table's data;
// a gift is paid here, with its day's mark, in one transaction.

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

constexpr int kLeastVip = 5;
/// Whole days away that make a return.
constexpr int kDaysAway = 7;
constexpr int kDays = 7;
constexpr int kSecondsPerDay = 86'400;
/// A forge crystal, which the client shows as one of any colour.
constexpr int kBlueCrystal = 3112;

/// The gift of each day, the seventh the richest.
constexpr std::array<std::array<std::pair<int, int>, 2>, kDays> kGifts{{
    {{{kGold, 100'000}, {3101, 5}}},
    {{{kGold, 150'000}, {3102, 5}}},
    {{{kDiamonds, 50}, {3101, 10}}},
    {{{kGold, 200'000}, {3106, 2}}},
    {{{kDiamonds, 80}, {3102, 10}}},
    {{{kGold, 300'000}, {kBlueCrystal, 3}}},
    {{{kDiamonds, 200}, {kGold, 500'000}}},
}};

enum DayState { kNotYet = 0, kClaimable = 1, kClaimed = 2 };
enum Code { kPaid = 0, kAlreadyClaimed = 1, kNotReached = 2, kNoEvent = 3 };

constexpr char kLastLogin[] = "lastLoginDay", kNotes[] = "highVipBack";

int64_t Today() { return static_cast<int64_t>(std::floor(ServerTime() / kSecondsPerDay)); }

/// {"start": the day of the return, "claimed": [day numbers], "first": whether the day's first login has yet to be
/// told of it}
Json Event(const Player& player) {
    const Json held = player.notes.Get(kNotes);
    return held.IsObject() ? held : Json::Object();
}

/// The day of the event that today is, 1 to 7, or 0 when none runs.
int DayIndex(const Player& player) {
    const Json event = Event(player);
    if (!event.Has("start")) return 0;
    const int64_t day = Today() - event.Long("start") + 1;
    return day >= 1 && day <= kDays ? static_cast<int>(day) : 0;
}

bool Claimed(const Json& event, int day) {
    // A player with no return has no claims: the status is still answered, with its code.
    if (!event.Has("claimed")) return false;
    for (const Json& claimed : event.At("claimed").Elements())
        if (claimed.AsLong() == day) return true;
    return false;
}

Json Days(const Player& player) {
    const Json event = Event(player);
    const int today = DayIndex(player);
    Json days = Json::Object();
    for (int day = 1; day <= kDays; ++day) {
        const int state = Claimed(event, day) ? kClaimed : day <= today ? kClaimable : kNotYet;
        days.Set(std::to_string(day), Json::Object({{"day", fmt::format("第{}天", day)},
                                                    {"value", std::min(day, today)},
                                                    {"target", day},
                                                    {"state", state}}));
    }
    return days;
}

Json GiftOf(int day) {
    Json gift = Json::Array();
    for (const auto& [item, count] : kGifts[day - 1])
        gift.Push(Json::Object({{"name", WireName(item)}, {"count", count}}));
    return gift;
}

int LeftSeconds(const Player& player) {
    const int64_t end = (Event(player).Long("start") + kDays) * kSecondsPerDay;
    return static_cast<int>(std::max<int64_t>(0, end - static_cast<int64_t>(std::ceil(ServerTime()))));
}

/// A return starts the event, and each day's first login while it runs is greeted with it; every login is remembered
/// for the next.
void NoteLogin(Link& link) {
    Player& player = *link.player;
    const int64_t today = Today();
    const bool firstToday = !player.notes.Has(kLastLogin) || player.notes.Long(kLastLogin) != today;
    const bool away = player.notes.Has(kLastLogin) && today - player.notes.Long(kLastLogin) >= kDaysAway;
    if (away && player.vip >= kLeastVip && DayIndex(player) == 0)
        player.notes.Set(kNotes, Json::Object({{"start", today}, {"claimed", Json::Array()}}));
    if (firstToday && DayIndex(player) != 0) player.notes.Set(kNotes, Event(player).Set("first", true));
    player.notes.Set(kLastLogin, today);
}

void AddToGameData(Link& link, int gameId, Json& gdata) {
    Player& player = *link.player;
    if (gameId != kFishGameId || DayIndex(player) == 0) return;
    Json event = Event(player);
    Json rewards = Json::Object();
    for (int day = 1; day <= kDays; ++day) rewards.Set(std::to_string(day), GiftOf(day));
    gdata.Set("high_vip_come_back_info", Json::Object({{"uidType", 0},
                                                       {"is_login_first", event.Bool("first") ? 1 : 0},
                                                       {"leftSeconds", LeftSeconds(player)},
                                                       {"dayIndex", DayIndex(player)},
                                                       {"days", Days(player)},
                                                       {"rewards", rewards}}));
    if (event.Bool("first")) player.notes.Set(kNotes, event.Set("first", false));
}

Json Reply(const Link& link, int code, Json res) {
    Json result = Json::Object({{"gameId", kFishGameId}, {"userId", link.player->id}, {"code", code}});
    if (code == kPaid) result.Set("res", std::move(res));
    return result;
}

void SendStatus(Link& link, const Json&) {
    const Player& player = *link.player;
    const int today = DayIndex(player);
    link.Send(
        "game", "high_vip_back_status",
        Reply(
            link, today == 0 ? kNoEvent : kPaid,
            Json::Object(
                {{"uidType", 0}, {"leftSeconds", LeftSeconds(player)}, {"dayIndex", today}, {"days", Days(player)}})));
}

void Claim(Link& link, const Json& params) {
    Player& player = *link.player;
    const int day = params.Int("day");
    const int today = DayIndex(player);
    Json event = Event(player);
    const auto answer = [&](int code) {
        link.Send(
            "game", "high_vip_back_reward",
            Reply(link, code, code == kPaid ? Json::Object({{"dayIndex", day}, {"rewards", GiftOf(day)}}) : Json()));
    };
    if (today == 0) return answer(kNoEvent);
    if (day < 1 || day > today) return answer(kNotReached);
    if (Claimed(event, day)) return answer(kAlreadyClaimed);
    Goods goods;
    for (const auto& [item, count] : kGifts[day - 1]) goods[item] += count;
    player.Give(goods);
    Json claimed = event.At("claimed");
    claimed.Push(day);
    player.notes.Set(kNotes, event.Set("claimed", claimed));
    answer(kPaid);
}

const OnLogin kNoteLogin{&NoteLogin};
const OnGameData kGameData{&AddToGameData};
const Request kStatus{"game/high_vip_back_status", &SendStatus};
const Request kClaim{"game/high_vip_back_reward", &Claim};

}  // namespace
}  // namespace reef::standin
