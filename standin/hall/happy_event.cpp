// The happy event: a week from the player's first look, in which each fish caught at any table adds to the player's
// happy score and bonus points. Bonus points buy a random reward or goods of the exchange list, whose stock is the
// player's own; gold buys a scratch-off card, a few a day, that scratches off bonus points; and a stake of bonus points
// goes into the shared pool, whose full round one of its players wins. Every price, prize, chance and stock is this
// table's data, and every roll is made here.

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/text/date_time.h"
#include "standin/hall/activities.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"
#include "standin/link/link.h"
#include "standin/table/catching.h"

namespace reef::standin {
namespace {

constexpr char kActivity[] = "happy_event", kNotes[] = "happy_event";
constexpr int kDaysOpen = 7;
constexpr int kSecondsPerDay = 86'400;

/// Happy score and bonus points for each fish caught.
constexpr int kPerFish = 1;

/// The bonus points that one random reward costs, and what it may bring, by weight.
constexpr int kDrawCost = 100;
struct Prize {
    int item;
    int count;
    int weight;
};
constexpr Prize kDraws[] = {{kGold, 5'000, 50}, {kGold, 20'000, 25}, {3101, 2, 15}, {kDiamonds, 20, 10}};

/// The gold that one scratch-off card costs, how many a day the player may scratch, and the bonus points it may hide.
constexpr int kScratchGold = 10'000;
constexpr int kScratchesPerDay = 3;
struct Scratch {
    int bonus;
    int weight;
};
constexpr Scratch kScratches[] = {{20, 50}, {50, 30}, {100, 15}, {300, 5}};

/// One of each item for its cost in bonus points, up to its stock for each player.
struct Offer {
    int item;
    int stock;
    int cost;
};
constexpr Offer kExchange[] = {{3101, 5, 200}, {3102, 5, 300}, {3106, 2, 800}};

/// The shared pool: every player's stake goes in, and once the round holds its target one of them wins its prize, by
/// chance in the measure of their stakes; a player puts in a few stakes a round at most.
constexpr int kStake = 100;
constexpr int kRoundTarget = 1'000;
constexpr int kStakesPerRound = 5;
constexpr int kPoolDiamonds = 100;
/// The past rounds that the pool's state lists, the latest first.
constexpr int kRoundsShown = 10;
constexpr char kPool[] = "happy_event_pool";
enum PoolState { kPoolClosed = 0, kPoolOpen = 1 };
enum RoundState { kDrawn = 1 };

enum Code {
    kOk = 0,
    kNotRunning = 1,
    kNoBonus = 2,
    kNoGold = 3,
    kNoScratches = 4,
    kSoldOut = 5,
    kNoSuchGoods = 6,
    kStakesSpent = 7
};

int64_t Now() { return static_cast<int64_t>(ServerTime()); }
int64_t Today() { return static_cast<int64_t>(std::floor(ServerTime() / kSecondsPerDay)); }

/// {"start": Unix seconds of the first look, "bonus", "catch": the fish's score, "scratched": the bonus of all
/// scratch-offs, "scratchDay", "scratches": cards of that day, "bought": [one count per exchange entry]}
Json Event(const Player& player) {
    const Json held = player.notes.Get(kNotes);
    return held.IsObject() ? held : Json::Object();
}

bool Started(const Player& player) { return Event(player).Has("start"); }
int64_t End(const Player& player) { return EndOfDayAfter(Event(player).Long("start"), kDaysOpen); }

/// Until the player first looks, it is open for them; their first look starts its week.
bool IsOpen(const Player& player) { return !Started(player) || Now() < End(player); }
bool Running(const Player& player) { return Started(player) && Now() < End(player); }

int ScratchesToday(const Json& event) {
    return event.Long("scratchDay") == Today() ? static_cast<int>(event.Long("scratches")) : 0;
}

int Bought(const Json& event, int index) {
    if (!event.Has("bought")) return 0;
    const Json bought = event.At("bought");
    return bought.IsArray() && index < static_cast<int>(bought.Elements().size())
               ? static_cast<int>(bought.Elements()[index].AsLong())
               : 0;
}

template <typename Row, size_t N>
const Row& Roll(RandomStream& random, const Row (&rows)[N]) {
    int total = 0;
    for (const Row& row : rows) total += row.weight;
    int roll = random.Range(0, total);
    for (const Row& row : rows) {
        if (roll < row.weight) return row;
        roll -= row.weight;
    }
    return rows[N - 1];
}

Json Info(const Player& player) {
    const Json event = Event(player);
    Json list = Json::Array();
    for (int i = 0; i < std::ssize(kExchange); ++i)
        list.Push(Json::Object({{"name", WireName(kExchange[i].item)},
                                {"stock", std::max(0, kExchange[i].stock - Bought(event, i))},
                                {"cost", kExchange[i].cost}}));
    return Json::Object(
        {{"start_time", event.Long("start")},
         {"end_time", Started(player) ? End(player) : 0},
         {"mine_bonus", event.Long("bonus")},
         {"random_reward", Json::Object({{"cost", kDrawCost}})},
         {"scratch_off", Json::Object({{"cost", kScratchGold}, {"remain", kScratchesPerDay - ScratchesToday(event)}})},
         {"aleatorycontract",
          Json::Object(
              {{"stake", kStake}, {"target", kRoundTarget}, {"stakes", kStakesPerRound}, {"diamonds", kPoolDiamonds}})},
         {"huanqu_list", list}});
}

Json Reply(Link& link, std::string_view action, int code) {
    return Json::Object({{"action", action}, {"userId", link.player->id}, {"code", code}});
}

/// The event's state; the first look starts its week. An exchange answers with it too, so that the list shows the
/// stock left.
void SendTycoon(Link& link, std::string_view action, int code) {
    Json result = Reply(link, action, code);
    result.Set("info", Info(*link.player));
    link.Send("game", action, std::move(result));
}

void Look(Link& link, const Json&) {
    Player& player = *link.player;
    if (!Started(player)) player.notes.Set(kNotes, Event(player).Set("start", Now()));
    SendTycoon(link, "happy_tycoon", Running(player) ? kOk : kNotRunning);
}

void SendScore(Link& link, const Json&) {
    const Json event = Event(*link.player);
    Json result = Reply(link, "happy_score", Running(*link.player) ? kOk : kNotRunning);
    result.Set("catch", Json::Object({{"fish", event.Long("catch")}}));
    result.Set("arena", Json::Object());  // no arena or treasure hunt adds to the score here
    result.Set("treasure", Json::Object());
    result.Set("other", Json::Object({{"scratch_off", event.Long("scratched")}}));
    link.Send("game", "happy_score", std::move(result));
}

void Draw(Link& link, const Json&) {
    Player& player = *link.player;
    Json event = Event(player);
    int code = Running(player) ? kOk : kNotRunning;
    if (code == kOk && event.Long("bonus") < kDrawCost) code = kNoBonus;
    Json result = Reply(link, "happy_random_reward", code);
    if (code == kOk) {
        const Prize& prize = Roll(link.backend.random, kDraws);
        event.Set("bonus", event.Long("bonus") - kDrawCost);
        player.notes.Set(kNotes, event);
        player.Give({{prize.item, prize.count}});
        result.Set("name", WireName(prize.item));
        result.Set("count", prize.count);
    }
    result.Set("mine_bonus", event.Long("bonus"));
    link.Send("game", "happy_random_reward", std::move(result));
}

void ScratchOff(Link& link, const Json&) {
    Player& player = *link.player;
    Json event = Event(player);
    int code = Running(player) ? kOk : kNotRunning;
    if (code == kOk && ScratchesToday(event) >= kScratchesPerDay) code = kNoScratches;
    if (code == kOk && !player.Pay({{kGold, kScratchGold}})) code = kNoGold;
    Json result = Reply(link, "happy_scratch_off", code);
    if (code == kOk) {
        const Scratch& card = Roll(link.backend.random, kScratches);
        event.Set("scratchDay", Today());
        event.Set("scratches", ScratchesToday(event) + 1);
        event.Set("bonus", event.Long("bonus") + card.bonus);
        event.Set("scratched", event.Long("scratched") + card.bonus);
        player.notes.Set(kNotes, event);
        result.Set("bonus", card.bonus);
    }
    result.Set("remain", kScratchesPerDay - ScratchesToday(event));
    result.Set("mine_bonus", event.Long("bonus"));
    link.Send("game", "happy_scratch_off", std::move(result));
}

/// {"index": the entry of the exchange list, from 0}
void Exchange(Link& link, const Json& params) {
    Player& player = *link.player;
    Json event = Event(player);
    const int index = params.Int("index");
    int code = Running(player) ? kOk : kNotRunning;
    if (code == kOk && (index < 0 || index >= std::ssize(kExchange))) code = kNoSuchGoods;
    if (code == kOk && Bought(event, index) >= kExchange[index].stock) code = kSoldOut;
    if (code == kOk && event.Long("bonus") < kExchange[index].cost) code = kNoBonus;
    if (code == kOk) {
        Json bought = Json::Array();
        for (int i = 0; i < std::ssize(kExchange); ++i) bought.Push(Bought(event, i) + (i == index ? 1 : 0));
        event.Set("bought", bought);
        event.Set("bonus", event.Long("bonus") - kExchange[index].cost);
        player.notes.Set(kNotes, event);
        player.Give({{kExchange[index].item, 1}});
    }
    SendTycoon(link, "happy_exchange", code);
}

/// The house's pool: {"round": the round on hand, from 1, "stakes": [{"userId", "name", "times"}], "past":
/// [{"curRound", "userWinName", "winerJoinTimes", "state"}], the latest first}.
Json Pool(const Backend& backend) {
    Json pool = backend.accounts.house.Get(kPool);
    if (!pool.IsObject()) pool = Json::Object({{"round", 1}, {"stakes", Json::Array()}, {"past", Json::Array()}});
    return pool;
}

int TimesOf(const Json& pool, int userId) {
    for (const Json& stake : pool.At("stakes").Elements())
        if (stake.Int("userId") == userId) return stake.Int("times");
    return 0;
}

int AllTimes(const Json& pool) {
    int times = 0;
    for (const Json& stake : pool.At("stakes").Elements()) times += stake.Int("times");
    return times;
}

/// Draws the full round's winner by stake, pays the prize and opens the next round.
void DrawRound(Backend& backend, Json& pool) {
    const std::vector<Json> stakes = pool.At("stakes").Elements();
    int roll = backend.random.Range(0, AllTimes(pool));
    const Json* winner = &stakes.back();
    for (const Json& stake : stakes) {
        if (roll < stake.Int("times")) {
            winner = &stake;
            break;
        }
        roll -= stake.Int("times");
    }
    backend.accounts.Load(winner->Int("userId"))->Give({{kDiamonds, kPoolDiamonds}});
    Json past = Json::Array();
    past.Push(Json::Object({{"curRound", pool.Int("round")},
                            {"userWinName", winner->String("name")},
                            {"winerJoinTimes", winner->Int("times")},
                            {"state", kDrawn}}));
    for (const Json& round : pool.At("past").Elements())
        if (static_cast<int>(past.Size()) < kRoundsShown) past.Push(round);
    pool = Json::Object({{"round", pool.Int("round") + 1}, {"stakes", Json::Array()}, {"past", past}});
}

Json PoolFields(Link& link, std::string_view action, int code, const Json& pool) {
    Json result = Reply(link, action, code);
    result.Set("mine_bonus", Event(*link.player).Long("bonus"));
    result.Set("cathectic", TimesOf(pool, link.player->id) * kStake);
    result.Set("allCathectic", AllTimes(pool) * kStake);
    return result;
}

void SendPool(Link& link, const Json&) {
    const Json pool = Pool(link.backend);
    const bool running = Running(*link.player);
    Json result = PoolFields(link, "happy_aleatory_contract", running ? kOk : kNotRunning, pool);
    result.Set("actState", running ? kPoolOpen : kPoolClosed);
    result.Set("curRound", pool.Int("round"));
    result.Set("record", pool.At("past"));
    link.Send("game", "happy_aleatory_contract", std::move(result));
}

/// One stake into the round on hand; the stake that fills it draws the round.
void Stake(Link& link, const Json&) {
    Player& player = *link.player;
    Json event = Event(player);
    Json pool = Pool(link.backend);
    int code = Running(player) ? kOk : kNotRunning;
    if (code == kOk && TimesOf(pool, player.id) >= kStakesPerRound) code = kStakesSpent;
    if (code == kOk && event.Long("bonus") < kStake) code = kNoBonus;
    int used = 0;
    if (code == kOk) {
        used = kStake;
        event.Set("bonus", event.Long("bonus") - kStake);
        player.notes.Set(kNotes, event);
        Json stakes = Json::Array();
        bool known = false;
        for (Json stake : pool.At("stakes").Elements()) {
            if (stake.Int("userId") == player.id) {
                stake.Set("times", stake.Int("times") + 1);
                known = true;
            }
            stakes.Push(stake);
        }
        if (!known) stakes.Push(Json::Object({{"userId", player.id}, {"name", player.name}, {"times", 1}}));
        pool.Set("stakes", stakes);
    }
    Json result = PoolFields(link, "happy_aleatory", code, pool);
    if (code == kOk && AllTimes(pool) * kStake >= kRoundTarget) DrawRound(link.backend, pool);
    link.backend.accounts.house.Set(kPool, pool);
    result.Set("use", used);
    result.Set("remain", kRoundTarget - AllTimes(pool) * kStake);
    link.Send("game", "happy_aleatory", std::move(result));
}

/// Each fish that a player's seat takes while the event runs.
void CountCatch(const Catch& caught) {
    if (!caught.seat.player) return;
    Player& player = *caught.seat.player;
    if (!Running(player)) return;
    Json event = Event(player);
    event.Set("catch", event.Long("catch") + kPerFish);
    event.Set("bonus", event.Long("bonus") + kPerFish);
    player.notes.Set(kNotes, event);
}

const Request kRequests[] = {
    {"game/happy_tycoon", &Look},
    {"game/happy_score", &SendScore},
    {"game/happy_random_reward", &Draw},
    {"game/happy_scratch_off", &ScratchOff},
    {"game/happy_exchange", &Exchange},
    {"game/happy_aleatory", &Stake},
    {"game/happy_aleatory_contract", &SendPool},
};
const OnFishTaken kCount{&CountCatch};
const ListedActivity kListed{kActivity, "欢乐大亨", &IsOpen};

}  // namespace
}  // namespace reef::standin
