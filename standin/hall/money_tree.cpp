// The money tree: players water it with gold, with crystals or with the day's free can, each donation paying its
// rewards at once and scoring towards the week's ranking. The week's score opens a ladder of exchanges, each taken
// once. The house's scores follow from the week, so a week's ranking stays put across restarts; the player's own
// week lives in the player's notes.

#include <algorithm>
#include <numeric>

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

const Setting kRunning{"standin.money_tree", "true", "Whether the money tree runs: true or false"};

constexpr char kActivity[] = "money_tree";
constexpr char kNotes[] = "money_tree";
constexpr int kCrystal = 3112, kLock = 3101, kFreeze = 3102;

/// A kind of donation: what it costs, what it scores, how often a day, and its prizes (one drawn by weight, and the
/// fixed ones after it).
struct Prize {
    int item, count, weight;
};
struct Donation {
    Goods price;
    int score, timesADay;
    std::vector<Prize> drawn;
    Goods fixed;
};
const Donation kCoins{{{kGold, 50'000}}, 50, 5, {{kLock, 2, 40}, {kFreeze, 2, 40}, {kDiamonds, 10, 20}}, {}};
const Donation kMaterial{{{kCrystal, 1}}, 30, 10, {{kLock, 1, 50}, {kFreeze, 1, 50}}, {{kGold, 20'000}}};
const Donation kFree{{}, 10, 1, {{kGold, 10'000, 1}}, {}};

/// The exchanges of the week's ladder: the score that opens each and its goods.
struct Exchange {
    int id, need;
    Goods goods;
};
const Exchange kExchanges[] = {
    {1, 100, {{kGold, 50'000}}}, {2, 300, {{kLock, 10}}}, {3, 600, {{kDiamonds, 50}}}, {4, 1000, {{kGold, 300'000}}}};

constexpr const char* kHouse[] = {"摇钱树下", "金叶飘飘", "聚宝盆",   "满树铜钱",
                                  "珊瑚园丁", "福禄双全", "深海财主", "一叶知秋"};
constexpr int kRowsShown = 10;
constexpr int kPastWeeks = 3;

enum Code { kDone = 0, kClosed = 1, kTooPoor = 2, kNoneLeft = 3, kNotReached = 4, kTaken = 5, kUnknown = 6 };

bool Running() { return kRunning.Text() == "true"; }

DateTime Today() { return DateTime::Local(static_cast<int64_t>(ServerTime() * kMsPerSecond)); }

/// The Monday that starts the week `weeksBefore` weeks ago, at midnight.
DateTime WeekStart(int weeksBefore) {
    const DateTime today = Today();
    DateTime monday = today.AddDays(-((today.DayOfWeek() + 6) % 7) - 7 * weeksBefore);
    monday.hour = monday.minute = monday.second = monday.millisecond = 0;
    return monday;
}

int WeekId(int weeksBefore) { return std::stoi(WeekStart(weeksBefore).Format("yyyyMMdd")); }

/// The player's tree: {"week", "score", "times", "day", "coins", "materials", "free", "taken": [ids],
/// "past": {"week id": score}}. A new week or a new day starts its counts again.
Json TreeOf(const Player& player) {
    Json tree = player.notes.Get(kNotes);
    if (!tree.IsObject()) tree = Json::Object();
    const int week = WeekId(0);
    if (tree.Int("week") != week) {
        Json past = tree.Get("past").IsObject() ? tree.Get("past") : Json::Object();
        if (tree.Int("score") > 0) past.Set(std::to_string(tree.Int("week")), tree.Int("score"));
        Json kept = Json::Object();
        for (int back = 1; back <= kPastWeeks; ++back)
            if (past.Has(std::to_string(WeekId(back))))
                kept.Set(std::to_string(WeekId(back)), past.Get(std::to_string(WeekId(back))));
        tree = Json::Object({{"week", week}, {"score", 0}, {"times", 0}, {"taken", Json::Array()}, {"past", kept}});
    }
    const std::string day = Today().Format("yyyyMMdd");
    if (tree.String("day") != day) tree.Set("day", day).Set("coins", 0).Set("materials", 0).Set("free", 0);
    return tree;
}

struct Row {
    std::string name;
    int uid = 0, score = 0;
};

/// The week's scores, best first: the house's, which follow from the week, and the real players'.
std::vector<Row> Ranking(Link& link, int weeksBefore) {
    const int week = WeekId(weeksBefore);
    std::vector<Row> rows;
    RandomStream random(static_cast<uint64_t>(week));
    // The house's scores grow through the week.
    const double share = weeksBefore > 0 ? 1.0 : (static_cast<double>((Today().DayOfWeek() + 6) % 7) + 1) / 7;
    for (const char* name : kHouse) rows.push_back({name, 0, static_cast<int>(random.Range(200, 1500) * share)});
    Accounts& accounts = link.backend.accounts;
    for (const Database::Row& row : accounts.Store().Run("SELECT id FROM players ORDER BY id")) {
        const int id = std::stoi(row.at(0));
        if (id >= kFirstRobotId) continue;
        const auto player = id == link.player->id ? link.player : accounts.Load(id);
        const Json tree = TreeOf(*player);
        const int score = weeksBefore == 0 ? tree.Int("score") : tree.Get("past").Int(std::to_string(week));
        if (score > 0) rows.push_back({player->name, id, score});
    }
    std::ranges::stable_sort(rows, std::greater{}, &Row::score);
    return rows;
}

Json Reply(Link& link, int code, Json res) {
    return Json::Object({{"userId", link.player->id}, {"code", code}, {"res", std::move(res)}});
}

void SendTotal(Link& link, const Json&) {
    const Player& player = *link.player;
    const Json tree = TreeOf(player);
    const std::vector<Row> rows = Ranking(link, 0);
    Json ranks = Json::Array();
    int own = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        if (rows[i].uid == player.id) own = rank;
        if (rank <= kRowsShown)
            ranks.Push(Json::Object(
                {{"userName", rows[i].name}, {"uid", rows[i].uid}, {"score", rows[i].score}, {"rank", rank}}));
    }
    const int64_t nextWeek = WeekStart(0).AddDays(7).LocalToUnixMs() / kMsPerSecond;
    link.Send("game", "mt_get_total",
              Reply(link, Running() ? kDone : kClosed,
                    Json::Object({{"donated_times", tree.Int("times")},
                                  {"donated_values", tree.Int("score")},
                                  {"free_flag", tree.Int("free") < kFree.timesADay ? 1 : 0},
                                  {"nextTs", nextWeek},
                                  {"self_rank", own},
                                  {"left_donate_times", kMaterial.timesADay - tree.Int("materials")},
                                  {"left_donate_money_times", kCoins.timesADay - tree.Int("coins")},
                                  {"ranks", ranks}})));
}

Goods Draw(const Donation& donation, RandomStream& random) {
    Goods goods;
    const int total = std::accumulate(donation.drawn.begin(), donation.drawn.end(), 0,
                                      [](int sum, const Prize& prize) { return sum + prize.weight; });
    int roll = random.Range(0, total);
    for (const Prize& prize : donation.drawn) {
        if (roll < prize.weight) {
            goods[prize.item] += prize.count;
            break;
        }
        roll -= prize.weight;
    }
    for (const auto& [item, count] : donation.fixed) goods[item] += count;
    return goods;
}

/// A donation of a kind: refused while the tree is closed, once the day's donations of the kind are used up, or
/// without its price; else paid for, scored and rewarded in one change.
void Donate(Link& link, std::string_view action, const Donation& donation, const char* counter) {
    Player& player = *link.player;
    Json tree = TreeOf(player);
    const auto reply = [&](int code, const Goods& goods) {
        link.Send("game", action, Reply(link, code, NamedGoods(goods)));
    };
    if (!Running()) return reply(kClosed, {});
    if (tree.Int(counter) >= donation.timesADay) return reply(kNoneLeft, {});
    if (!player.Pay(donation.price)) return reply(kTooPoor, {});
    const Goods goods = Draw(donation, link.backend.random);
    tree.Set(counter, tree.Int(counter) + 1)
        .Set("times", tree.Int("times") + 1)
        .Set("score", tree.Int("score") + donation.score);
    player.notes.Set(kNotes, tree);
    player.Give(goods);
    reply(kDone, goods);
}

bool Taken(const Json& tree, int id) {
    for (const Json& taken : tree.Get("taken").Elements())
        if (taken.AsInt() == id) return true;
    return false;
}

/// Each exchange's text is "need|name|count|state": the score that opens it, its first good's name and count, and its
/// state, 0 while the score is not reached, 1 when it may be taken and 2 once taken.
void SendExchanges(Link& link, const Json&) {
    const Json tree = TreeOf(*link.player);
    Json list = Json::Object();
    for (const Exchange& exchange : kExchanges) {
        const auto& [item, count] = *exchange.goods.begin();
        const int state = Taken(tree, exchange.id) ? 2 : tree.Int("score") >= exchange.need ? 1 : 0;
        list.Set(std::to_string(exchange.id), fmt::format("{}|{}|{}|{}", exchange.need, WireName(item), count, state));
    }
    link.Send("game", "mt_huanqu_list", Reply(link, Running() ? kDone : kClosed, list));
}

void TakeExchange(Link& link, const Json& params) {
    Player& player = *link.player;
    Json tree = TreeOf(player);
    const int id = params.Int("id");
    const auto reply = [&](int code, const Goods& goods) {
        link.Send("game", "mt_huanqu", Reply(link, code, NamedGoods(goods)).Set("id", id));
    };
    const auto* exchange = std::ranges::find(kExchanges, id, &Exchange::id);
    if (!Running()) return reply(kClosed, {});
    if (exchange == std::end(kExchanges)) return reply(kUnknown, {});
    if (Taken(tree, id)) return reply(kTaken, {});
    if (tree.Int("score") < exchange->need) return reply(kNotReached, {});
    Json taken = tree.Get("taken");
    taken.Push(id);
    player.notes.Set(kNotes, tree.Set("taken", taken));
    player.Give(exchange->goods);
    reply(kDone, exchange->goods);
}

/// The weeks before this one, newest first: each week's end, its id and its top rows as "rank|name|score".
void SendPastRanks(Link& link, const Json&) {
    Json weeks = Json::Array();
    for (int back = 1; back <= kPastWeeks; ++back) {
        Json ranks = Json::Array();
        const std::vector<Row> rows = Ranking(link, back);
        for (size_t i = 0; i < rows.size() && i < kRowsShown; ++i)
            ranks.Push(fmt::format("{}|{}|{}", i + 1, rows[i].name, rows[i].score));
        weeks.Push(Json::Object(
            {{"ts", WeekStart(back - 1).LocalToUnixMs() / kMsPerSecond}, {"id", WeekId(back)}, {"ranks", ranks}}));
    }
    link.Send("game", "mt_get_pastrank", Reply(link, Running() ? kDone : kClosed, weeks));
}

const Request kRequests[] = {
    {"game/mt_get_total", &SendTotal},
    {"game/mt_donate_money", [](Link& link, const Json&) { Donate(link, "mt_donate_money", kCoins, "coins"); }},
    {"game/mt_donate_material",
     [](Link& link, const Json&) { Donate(link, "mt_donate_material", kMaterial, "materials"); }},
    {"game/mt_donate_material_free",
     [](Link& link, const Json&) { Donate(link, "mt_donate_material_free", kFree, "free"); }},
    {"game/mt_huanqu_list", &SendExchanges},
    {"game/mt_huanqu", &TakeExchange},
    {"game/mt_get_pastrank", &SendPastRanks},
};
const ListedActivity kListed{kActivity, "摇钱树", [](const Player&) { return Running(); }};

}  // namespace
}  // namespace reef::standin
