// The money cat: a lottery of a day at a time. A player buys lottery numbers for gold during the day; at midnight a
// number is drawn, and the entries nearest to it win the places' gold. The draw and the house's entries follow from
// the date, so a day's result stays put across restarts; a player's numbers and what they won live in the player's
// notes, and a finished day is paid the next time the player asks anything of the cat.

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/text/date_time.h"
#include "standin/data/accounts.h"
#include "standin/hall/activities.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

const Setting kRunning{"standin.money_cat", "true", "Whether the money cat's lottery runs: true or false"};

constexpr char kActivity[] = "money_cat";
constexpr char kNotes[] = "money_cat";
constexpr int kNumbers = 1000;  ///< lottery numbers run from 000 to 999
constexpr int kPrice = 20'000;  ///< gold for one number
constexpr int kMostADay = 5;
/// The days back whose draws the ranking shows.
constexpr int kPastDays = 7;
/// The gold of each place, first to last; the entries below them win nothing.
constexpr int kPlaceGold[] = {300'000, 150'000, 80'000, 50'000, 30'000, 20'000, 20'000, 10'000, 10'000, 10'000};
constexpr int kRowsShown = 10;

/// The house's players, each with one number a day.
constexpr const char* kHouse[] = {"金爪招财", "福气满仓", "珊瑚小猫", "元宝鱼",   "好运连连", "深海寻宝",
                                  "锦鲤附体", "海底淘金", "旺财来了", "大吉大利", "发财喵喵", "浪里白条"};

enum Code { kDone = 0, kClosed = 1, kTooPoor = 2, kDayFull = 3 };

bool Running() { return kRunning.Text() == "true"; }

std::string DayKey(int daysBefore) { return DateTime::Now().AddDays(-daysBefore).Format("yyyyMMdd"); }

uint64_t SeedOf(const std::string& day) { return std::stoull(day); }

/// {"days": {"yyyyMMdd": {"numbers": [..], "settled": bool, "reward": gold}}}
Json DaysOf(const Player& player) {
    const Json held = player.notes.Get(kNotes);
    return held.IsObject() && held.Get("days").IsObject() ? held.Get("days") : Json::Object();
}

void KeepDays(Player& player, const Json& days) { player.notes.Set(kNotes, Json::Object({{"days", days}})); }

std::vector<int> NumbersOf(const Json& day) {
    std::vector<int> numbers;
    if (day.IsObject())
        for (const Json& number : day.Get("numbers").Elements()) numbers.push_back(number.AsInt());
    return numbers;
}

struct Entry {
    std::string name, head, userId;
    int vip = 0, number = 0;
    bool own = false;
};

int Drawn(const std::string& day) { return RandomStream(SeedOf(day) * 7 + 1).Range(0, kNumbers); }

/// Every entry of a day, the house's and the real players', in the order of the ranking: nearest the drawn number
/// first, the house and then the older account first on a tie.
std::vector<Entry> Entries(Link& link, const std::string& day) {
    std::vector<Entry> entries;
    RandomStream random(SeedOf(day));
    for (const char* name : kHouse) entries.push_back({name, "", "", 0, random.Range(0, kNumbers), false});
    Accounts& accounts = link.backend.accounts;
    for (const Database::Row& row : accounts.Store().Run("SELECT id FROM players ORDER BY id")) {
        const int id = std::stoi(row.at(0));
        if (id >= kFirstRobotId) continue;
        const auto player = id == link.player->id ? link.player : accounts.Load(id);
        for (int number : NumbersOf(DaysOf(*player).Get(day)))
            entries.push_back(
                {player->name, player->HeadPicture(), std::to_string(id), player->vip, number, id == link.player->id});
    }
    const int drawn = Drawn(day);
    std::ranges::stable_sort(entries, {}, [&](const Entry& entry) { return std::abs(entry.number - drawn); });
    return entries;
}

int PlaceGold(size_t index) { return index < std::size(kPlaceGold) ? kPlaceGold[index] : 0; }

/// The players among a day's entries, the house's among them.
int PayedCount(const std::vector<Entry>& entries) {
    std::vector<std::string> players;
    for (const Entry& entry : entries)
        if (std::ranges::find(players, entry.name + entry.userId) == players.end())
            players.push_back(entry.name + entry.userId);
    return static_cast<int>(players.size());
}

/// Pays every finished day of the player's that is not yet paid, and forgets the days that the ranking no longer
/// shows. Gives the gold paid now.
int Settle(Link& link) {
    Player& player = *link.player;
    const Json days = DaysOf(player);
    const std::string today = DayKey(0), oldest = DayKey(kPastDays);
    Json kept = Json::Object();
    int paid = 0;
    for (const JsonMember& member : days.Members()) {
        Json day = member.value;
        if (member.key < today && !day.Bool("settled")) {
            int reward = 0;
            const std::vector<Entry> entries = Entries(link, member.key);
            for (size_t i = 0; i < entries.size(); ++i)
                if (entries[i].own) reward += PlaceGold(i);
            day.Set("settled", true).Set("reward", reward);
            paid += reward;
        }
        if (member.key >= oldest || !day.Bool("settled")) kept.Set(member.key, day);
    }
    KeepDays(player, kept);
    if (paid > 0) player.Give({{kGold, paid}});
    return paid;
}

void SendInfo(Link& link, int paid) {
    const Player& player = *link.player;
    const std::string today = DayKey(0);
    Json numbers = Json::Array();
    for (int number : NumbersOf(DaysOf(player).Get(today))) numbers.Push(number);
    link.Send("game", "money_cat_act_info",
              Json::Object({{"actInfo", Json::Object({{"leftTime", Running() ? SecondsToMidnight() : 0},
                                                      {"payedUserCnt", PayedCount(Entries(link, today))},
                                                      {"myLotteryNumberList", numbers},
                                                      {"numberOfPeriods", today},
                                                      {"daysBefore", kPastDays}})},
                            // Of our own: the price of a number, the numbers a day, and the gold just paid.
                            {"price", kPrice},
                            {"most", kMostADay},
                            {"won", paid}}));
}

std::string NumberText(int number) { return fmt::format("{:03}", number); }

void SendLotteryList(Link& link, const Json& params) {
    const int paid = Settle(link);
    const Player& player = *link.player;
    const int back = std::clamp(params.Int("daysBefore", 1), 1, kPastDays);
    const std::string day = DayKey(back);
    const std::vector<Entry> entries = Entries(link, day);
    Json rows = Json::Array(), mine = Json::Array();
    int ownRank = 0, ownReward = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const int rank = static_cast<int>(i) + 1;
        if (entry.own) {
            if (ownRank == 0) ownRank = rank;
            ownReward += PlaceGold(i);
            mine.Push(entry.number);
        }
        if (rank > kRowsShown) continue;
        rows.Push(Json::Object({{"name", entry.name},
                                {"rank", rank},
                                {"reward", std::to_string(PlaceGold(i))},
                                {"headUrl", entry.head},
                                {"userId", entry.userId},
                                {"lotteryNumber", NumberText(entry.number)},
                                {"vipLevel", std::to_string(entry.vip)}}));
    }
    link.Send(
        "game", "money_cat_lottery_list",
        Json::Object({{"lotteryList",
                       Json::Object({{"numberOfPeriods", day},
                                     {"numberA", Drawn(day)},
                                     {"payedUserCnt", PayedCount(entries)},
                                     {"rankList", rows},
                                     {"myLotteryInfo", Json::Object({{"rank", ownRank ? std::to_string(ownRank) : ""},
                                                                     {"reward", ownReward},
                                                                     {"name", player.name},
                                                                     {"purl", player.HeadPicture()},
                                                                     {"lotteryNumberList", mine}})}})},
                      {"daysBefore", back},
                      {"won", paid}}));
}

void SendRewardList(Link& link, const Json&) {
    Json gold = Json::Array();
    for (int place : kPlaceGold) gold.Push(place);
    link.Send("game", "money_cat_reward_list", Json::Object({{"rewardList", gold}}));
}

/// One number more for the day, drawn here among those the player does not hold yet, and paid for in the same change.
void Join(Link& link, const Json&) {
    const int paid = Settle(link);
    Player& player = *link.player;
    const auto reply = [&](int code, int number) {
        link.Send("game", "money_cat_join", Json::Object({{"code", code}, {"lotteryNumber", number}}));
    };
    if (!Running()) return reply(kClosed, -1);
    const std::string today = DayKey(0);
    Json days = DaysOf(player);
    std::vector<int> numbers = NumbersOf(days.Get(today));
    if (std::ssize(numbers) >= kMostADay) return reply(kDayFull, -1);
    if (!player.Pay({{kGold, kPrice}})) return reply(kTooPoor, -1);
    int number = link.backend.random.Range(0, kNumbers - std::ssize(numbers));
    std::ranges::sort(numbers);
    for (int held : numbers)
        if (held <= number) ++number;
    Json list = days.Get(today).IsObject() ? days.Get(today).Get("numbers") : Json::Array();
    list.Push(number);
    days.Set(today, Json::Object({{"numbers", list}, {"settled", false}, {"reward", 0}}));
    KeepDays(player, days);
    reply(kDone, number);
    SendInfo(link, paid);
}

const Request kRequests[] = {
    {"game/money_cat_act_info", [](Link& link, const Json&) { SendInfo(link, Settle(link)); }},
    {"game/money_cat_lottery_list", &SendLotteryList},
    {"game/money_cat_reward_list", &SendRewardList},
    {"game/money_cat_join", &Join},
};
const ListedActivity kListed{kActivity, "招财猫", [](const Player&) { return Running(); }};

}  // namespace
}  // namespace reef::standin
