// The Christmas eggs: snowflakes, the event's currency, draw an egg into one of three nests, level it up and open it
// for its prize; the snowflakes are bought with conches a few times a day and earned by the event's tasks, which the
// cannon's multiple unlocks and catches fill. A gift waits at each day's login, and the prizes of the opened eggs score
// points that rank the player among the house's. Every cost, chance and prize is this file's data, and every verdict is
// reached here from what the client names.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "standin/data/kept.h"
#include "standin/hall/activities.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"
#include "standin/link/link.h"
#include "standin/table/catching.h"
#include "standin/table/table.h"

namespace reef::standin {
namespace {

constexpr char kActivity[] = "christmas_egg", kName[] = "圣诞彩蛋";
constexpr int kFishGame = 28;
constexpr int kDaysOpen = 14;
constexpr int kSecondsPerDay = 86'400;

constexpr int kNests = 3;
constexpr int kTopLevel = 5;
constexpr int kDrawCost = 10;  // snowflakes
/// The snowflakes that raise an egg from each level to the next.
constexpr int kLevelCosts[kTopLevel - 1] = {5, 10, 15, 20};
/// A pack of snowflakes, its price in conches and how many sell a day.
constexpr int kPackFlakes = 10, kPackPrice = 60, kPacksADay = 5;

/// The kinds of egg, drawn by weight: each pays its goods times the multiple of its level, and scores its points
/// times the same multiple.
struct EggKind {
    int item, count, weight, points;
};
constexpr EggKind kKinds[] = {{kGold, 2000, 60, 10}, {kDiamonds, 4, 30, 20}, {3101, 1, 10, 40}};
constexpr int kLevelMultiples[kTopLevel] = {1, 2, 4, 7, 12};

/// The tasks: a cannon of the multiple opens each, and catches fill it.
struct Task {
    int id, multiple, catches, flakes;
};
constexpr Task kTasks[] = {{1, 10, 30, 20}, {2, 100, 100, 40}, {3, 500, 300, 80}};

/// The login gift of each day of the event, a week of them in turn. Items only: the client reads the gift's id from
/// its "item:1..." name, which gold and diamonds do not have.
constexpr std::pair<int, int> kLoginGifts[] = {{3101, 2}, {3102, 2}, {3101, 3}, {3102, 3},
                                               {3106, 1}, {3101, 5}, {3106, 2}};

struct HouseRow {
    const char* name;
    int vip, score;
};
constexpr HouseRow kHouse[] = {{"雪夜钓星人", 7, 2400},
                               {"驯鹿快递员", 5, 1650},
                               {"姜饼小鱼", 4, 980},
                               {"铃儿响叮当", 2, 520},
                               {"白胡子船长", 1, 260}};

enum Code {
    kDone = 0,
    kTwice = 1,    ///< the day's gift taken, a task's reward claimed, no nest free
    kShort = 2,    ///< too few snowflakes or conches
    kNoEgg = 3,    ///< no such nest, egg or task
    kTop = 4,      ///< the egg is at its top level
    kSoldOut = 5,  ///< no pack left today
    kUndone = 6,   ///< a task locked or not yet full
    kEnded = -1,
};

/// Kept in the player's notes. A nest holds the kind of its egg (counting from 1; 0 is empty) and its level.
struct Eggs {
    int64_t start = 0;  ///< Unix seconds: the day of the player's first look; 0 before it
    int flakes = 0, score = 0;
    int64_t giftDay = -1, packDay = -1;  ///< day numbers of the last login gift and of the last pack bought
    int packs = 0;                       ///< bought on `packDay`
    std::vector<int> kinds = std::vector<int>(kNests), levels = std::vector<int>(kNests);
    std::vector<int> catches = std::vector<int>(std::size(kTasks));
    std::vector<bool> claimed = std::vector<bool>(std::size(kTasks));

    static constexpr auto Note() {
        return NoteOf{"christmas_eggs", std::tuple{Field("start", &Eggs::start), Field("flakes", &Eggs::flakes),
                                                   Field("score", &Eggs::score), Field("gift_day", &Eggs::giftDay),
                                                   Field("pack_day", &Eggs::packDay), Field("packs", &Eggs::packs),
                                                   Field("kinds", &Eggs::kinds), Field("levels", &Eggs::levels),
                                                   Field("catches", &Eggs::catches), Field("claimed", &Eggs::claimed)}};
    }
    static Eggs Of(const Player& player) {
        Eggs eggs = Note().Read(player);
        eggs.kinds.resize(kNests);
        eggs.levels.resize(kNests);
        eggs.catches.resize(std::size(kTasks));
        eggs.claimed.resize(std::size(kTasks));
        return eggs;
    }
    void Keep(Player& player) const { Note().Write(player, *this); }

    int64_t End() const { return EndOfDayAfter(start, kDaysOpen - 1); }
    int PacksLeft(int64_t today) const { return packDay == today ? std::max(0, kPacksADay - packs) : kPacksADay; }
};

int64_t Now() { return static_cast<int64_t>(ServerTime()); }
int64_t Today() { return static_cast<int64_t>(std::floor(ServerTime() / kSecondsPerDay)); }

/// Until the player first looks, it is open for them; the first look starts their two weeks.
bool IsOpen(const Eggs& eggs) { return eggs.start == 0 || Now() < eggs.End(); }

Eggs Started(Player& player) {
    Eggs eggs = Eggs::Of(player);
    if (eggs.start == 0) {
        eggs.start = Today() * kSecondsPerDay;
        eggs.Keep(player);
    }
    return eggs;
}

int FirstEmptyNest(const Eggs& eggs) {
    const auto empty = std::ranges::find(eggs.kinds, 0);
    return empty == eggs.kinds.end() ? -1 : static_cast<int>(empty - eggs.kinds.begin());
}

bool HoldsEgg(const Eggs& eggs, int nest) {
    return nest >= 0 && nest < kNests && eggs.kinds[static_cast<size_t>(nest)] >= 1 &&
           eggs.kinds[static_cast<size_t>(nest)] <= std::ssize(kKinds);
}

/// Goods paid and points scored by the egg in the nest.
std::pair<Goods, int> PrizeOf(const Eggs& eggs, int nest) {
    const EggKind& kind = kKinds[eggs.kinds[static_cast<size_t>(nest)] - 1];
    const int multiple = kLevelMultiples[std::clamp(eggs.levels[static_cast<size_t>(nest)], 1, kTopLevel) - 1];
    return {{{kind.item, int64_t{kind.count} * multiple}}, kind.points * multiple};
}

/// A reward as the egg's reply carries it: gold and diamonds as assets, anything else as an item of the server's ids.
Json EggReward(const Goods& goods) {
    const auto& [item, count] = *goods.begin();
    if (item == kGold || item == kDiamonds)
        return Json::Object(
            {{"type", "asset"}, {"kindId", item == kGold ? "user:chip" : "user:diamond"}, {"count", count}});
    return Json::Object({{"type", "item"}, {"kindId", 10'000 + item}, {"count", count}});
}

int EventDay(const Eggs& eggs) { return static_cast<int>(Today() - eggs.start / kSecondsPerDay); }

const std::pair<int, int>& LoginGift(const Eggs& eggs) {
    return kLoginGifts[static_cast<size_t>(std::max(0, EventDay(eggs))) % std::size(kLoginGifts)];
}

Json Base(const Player& player) { return Json::Object({{"userId", player.id}, {"gameId", kFishGame}}); }

void SendInfo(Link& link) {
    Player& player = *link.player;
    const Eggs eggs = Started(player);
    Json tasks = Json::Array(), nests = Json::Array();
    for (size_t i = 0; i < std::size(kTasks); ++i) {
        const Task& task = kTasks[i];
        const bool full = eggs.catches[i] >= task.catches;
        tasks.Push(Json::Object({{"id", task.id},
                                 {"finished", full ? 1 : 0},
                                 {"activeTaskGunLevel", task.multiple},
                                 {"hasReward", full && !eggs.claimed[i] ? 1 : 0},
                                 {"count", std::min(eggs.catches[i], task.catches)},
                                 {"goal", task.catches},
                                 {"flakes", task.flakes}}));
    }
    for (int nest = 0; nest < kNests; ++nest) {
        Json row = Json::Object(
            {{"eggId", eggs.kinds[static_cast<size_t>(nest)]}, {"level", eggs.levels[static_cast<size_t>(nest)]}});
        if (HoldsEgg(eggs, nest)) row.Set("prize", NamedGoods(PrizeOf(eggs, nest).first));
        nests.Push(std::move(row));
    }
    Json costs = Json::Array();
    for (const int cost : kLevelCosts) costs.Push(cost);
    const auto& [giftItem, giftCount] = LoginGift(eggs);
    Json reply = Base(player);
    reply.Set("info", Json::Object({{"Id", kActivity},
                                    {"info", Json::Object({{"task", tasks},
                                                           {"startTime", eggs.start},
                                                           {"endTime", eggs.End() - 1},
                                                           {"buyYubiLeftTimes", eggs.PacksLeft(Today())}})}}));
    reply.Set("flakes", eggs.flakes);
    reply.Set("score", eggs.score);
    reply.Set("nests", nests);
    reply.Set("gift_taken", eggs.giftDay == Today() ? 1 : 0);
    reply.Set("gift", NamedGoods({{giftItem, giftCount}}));
    reply.Set("prices", Json::Object({{"draw", kDrawCost},
                                      {"levelup", costs},
                                      {"pack", kPackFlakes},
                                      {"pack_price", kPackPrice},
                                      {"top_level", kTopLevel}}));
    link.Send("game", "egg_active_info", reply);
}

/// Answers a request of the event: its fields, with "code" and the snowflakes that are left.
void Answer(Link& link, std::string_view action, int code, const Eggs& eggs, Json fields = Json::Object()) {
    Json reply = Base(*link.player);
    reply.Set("code", code);
    reply.Set("flakes", eggs.flakes);
    for (const auto& [key, value] : fields.Members()) reply.Set(key, value);
    link.Send("game", action, reply);
}

void Draw(Link& link, const Json&) {
    Player& player = *link.player;
    Eggs eggs = Started(player);
    const int nest = FirstEmptyNest(eggs);
    const auto answer = [&](int code, int kind) {
        Answer(link, "egg_act_lottery", code, eggs, Json::Object({{"eggIndex", nest}, {"eggId", kind}}));
    };
    if (!IsOpen(eggs)) return answer(kEnded, 0);
    if (nest < 0) return answer(kTwice, 0);
    if (eggs.flakes < kDrawCost) return answer(kShort, 0);
    static const int total = std::accumulate(std::begin(kKinds), std::end(kKinds), 0,
                                             [](int sum, const EggKind& kind) { return sum + kind.weight; });
    int roll = link.backend.random.Range(0, total), kind = 0;
    while (roll >= kKinds[kind].weight) roll -= kKinds[kind++].weight;
    eggs.flakes -= kDrawCost;
    eggs.kinds[static_cast<size_t>(nest)] = kind + 1;
    eggs.levels[static_cast<size_t>(nest)] = 1;
    eggs.Keep(player);
    answer(kDone, kind + 1);
}

void LevelUp(Link& link, const Json& params) {
    Player& player = *link.player;
    Eggs eggs = Started(player);
    const int nest = params.Int("eggIndex", -1);
    const auto answer = [&](int code) {
        const int level = HoldsEgg(eggs, nest) ? eggs.levels[static_cast<size_t>(nest)] : 0;
        Answer(link, "egg_act_levelup", code, eggs, Json::Object({{"eggIndex", nest}, {"reward", level}}));
    };
    if (!IsOpen(eggs)) return answer(kEnded);
    if (!HoldsEgg(eggs, nest)) return answer(kNoEgg);
    int& level = eggs.levels[static_cast<size_t>(nest)];
    if (level >= kTopLevel) return answer(kTop);
    const int cost = kLevelCosts[std::max(level, 1) - 1];
    if (eggs.flakes < cost) return answer(kShort);
    eggs.flakes -= cost;
    ++level;
    eggs.Keep(player);
    answer(kDone);
}

void Open(Link& link, const Json& params) {
    Player& player = *link.player;
    Eggs eggs = Started(player);
    const int nest = params.Int("eggIndex", -1);
    const auto answer = [&](int code, const Json& rewards) {
        Answer(link, "egg_act_get_reward", code, eggs,
               Json::Object({{"eggIndex", nest}, {"rewards", rewards}, {"score", eggs.score}}));
    };
    if (!IsOpen(eggs)) return answer(kEnded, Json::Array());
    if (!HoldsEgg(eggs, nest)) return answer(kNoEgg, Json::Array());
    const auto [goods, points] = PrizeOf(eggs, nest);
    eggs.kinds[static_cast<size_t>(nest)] = 0;
    eggs.levels[static_cast<size_t>(nest)] = 0;
    eggs.score += points;
    eggs.Keep(player);
    player.Give(goods);
    Json rewards = Json::Array();
    rewards.Push(EggReward(goods));
    answer(kDone, rewards);
}

void BuyFlakes(Link& link, const Json&) {
    Player& player = *link.player;
    Eggs eggs = Started(player);
    const int64_t today = Today();
    const auto answer = [&](int code) { Answer(link, "egg_act_buy_yubi", code, eggs); };
    if (!IsOpen(eggs)) return answer(kEnded);
    if (eggs.PacksLeft(today) == 0) return answer(kSoldOut);
    if (!player.Pay({{kConches, kPackPrice}})) return answer(kShort);
    eggs.packs = eggs.packDay == today ? eggs.packs + 1 : 1;
    eggs.packDay = today;
    eggs.flakes += kPackFlakes;
    eggs.Keep(player);
    answer(kDone);
}

/// The day's login gift. Its reply names the gift whatever the code, since the client reads it from every answer.
void TakeGift(Link& link, const Json&) {
    Player& player = *link.player;
    Eggs eggs = Started(player);
    const auto [item, count] = LoginGift(eggs);
    const auto answer = [&](int code) {
        Json reply = Base(player);
        reply.Set("code", code);
        reply.Set("actId", 1);
        reply.Set("reward", NamedGoods({{item, count}}));
        link.Send("game", "egg_active_reward", reply);
    };
    if (!IsOpen(eggs)) return answer(kEnded);
    if (eggs.giftDay == Today()) return answer(kTwice);
    eggs.giftDay = Today();
    eggs.Keep(player);
    player.Give({{item, count}});
    answer(kDone);
}

void ClaimTask(Link& link, const Json& params) {
    Player& player = *link.player;
    Eggs eggs = Started(player);
    const int id = params.Int("id", -1);
    const auto* task = std::ranges::find(kTasks, id, &Task::id);
    const auto answer = [&](int code) { Answer(link, "egg_act_task_reward", code, eggs, Json::Object({{"id", id}})); };
    if (!IsOpen(eggs)) return answer(kEnded);
    if (task == std::end(kTasks)) return answer(kNoEgg);
    const size_t index = static_cast<size_t>(task - std::begin(kTasks));
    if (eggs.claimed[index]) return answer(kTwice);
    if (eggs.catches[index] < task->catches) return answer(kUndone);
    eggs.claimed[index] = true;
    eggs.flakes += task->flakes;
    eggs.Keep(player);
    answer(kDone);
}

void SendRanking(Link& link, const Json&) {
    const Player& player = *link.player;
    const int score = Eggs::Of(player).score;
    Json rows = Json::Array();
    int rank = 1, own = 0;
    const auto row = [&](const std::string& name, const std::string& head, int vip, int uid, int points) {
        rows.Push(Json::Object(
            {{"userName", name}, {"userIcon", head}, {"vip_level", vip}, {"uid", uid}, {"score", points}}));
        ++rank;
    };
    for (const HouseRow& house : kHouse) {
        if (own == 0 && score > house.score) {
            own = rank;
            row(player.name, player.HeadPicture(), player.vip, player.id, score);
        }
        row(house.name, "", house.vip, 0, house.score);
    }
    if (own == 0 && score > 0) {
        own = rank;
        row(player.name, player.HeadPicture(), player.vip, player.id, score);
    }
    Json reply = Base(player);
    reply.Set("rankInfo",
              Json::Object({{"mineRank", Json::Object({{"score", score}, {"rank", own}})}, {"rankInfo", rows}}));
    link.Send("game", "egg_act_score_rank", reply);
}

/// The tasks that the cannon has opened count the catches of a player who has looked at the event while it runs.
void CountCatch(const Catch& caught) {
    if (caught.seat.IsRobot()) return;
    Player& player = *caught.seat.player;
    Eggs eggs = Eggs::Of(player);
    if (eggs.start == 0 || !IsOpen(eggs)) return;
    const int64_t multiple = caught.seat.table.backend.catalogue.Multiple(player.weapon);
    bool counted = false;
    for (size_t i = 0; i < std::size(kTasks); ++i) {
        if (multiple < kTasks[i].multiple || eggs.catches[i] >= kTasks[i].catches) continue;
        ++eggs.catches[i];
        counted = true;
    }
    if (counted) eggs.Keep(player);
}

void ListEggs(Link& link, Json& info) {
    if (IsOpen(Eggs::Of(*link.player))) info.Push(Json::Object({{"Id", kActivity}, {"name", kName}, {"isOpen", 1}}));
}

const Request kRequests[] = {
    {"game/egg_active_info", [](Link& link, const Json&) { SendInfo(link); }},
    {"game/egg_act_lottery", &Draw},
    {"game/egg_act_levelup", &LevelUp},
    {"game/egg_act_get_reward", &Open},
    {"game/egg_act_buy_yubi", &BuyFlakes},
    {"game/egg_active_reward", &TakeGift},
    {"game/egg_act_task_reward", &ClaimTask},
    {"game/egg_act_score_rank", &SendRanking},
};
const OnActivityList kEntry{&ListEggs};
const OnFishTaken kCatches{&CountCatch};

}  // namespace
}  // namespace reef::standin
