// The fortune god's slot machine: a week that opens at the player's first look, in which the player stakes one of the
// machine's coin amounts a spin, a limited number of spins a day. Each spin's prize is drawn here by the table's
// weights and paid with the stake taken, in one save; the player's recent wins are kept for the machine's board.

#include <algorithm>
#include <numeric>

#include "engine/base/random.h"
#include "engine/text/date_time.h"
#include "standin/data/kept.h"
#include "standin/hall/activities.h"
#include "standin/hall/wallet.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

constexpr char kActivity[] = "mammon";
/// The coin amounts that a spin may stake.
constexpr int kChips[] = {1'000, 5'000, 20'000, 100'000};
constexpr int kSpinsPerDay = 30;
constexpr int kDaysOpen = 7;
constexpr int kWinsKept = 10;

/// A spin's prize: gold in tenths of the stake, and goods of its own. Reward 0 is a spin that wins nothing; a prize's
/// place is its reward id.
struct SlotPrize {
    int rewardId, weight, stakeTenths;
    Goods goods;
};
const SlotPrize kPrizes[] = {
    {0, 660, 0, {}},
    {1, 170, 10, {}},
    {2, 80, 20, {}},
    {3, 45, 30, {}},
    {4, 25, 50, {}},
    {5, 14, 100, {}},
    {6, 6, 250, {{kDiamonds, 50}}},
};
/// The three fortune gods in a row.
constexpr int kBigPrize = 6;

enum State { kOpen = 0, kSpentToday = 1, kOver = 2 };
enum Code { kPaid = 0, kNoGold = 1, kNoSpins = 2, kNotRunning = 3, kBadChip = 4 };

struct Slot {
    int64_t start = 0;    ///< Unix seconds of the first look; 0 before it
    int64_t day = 0;      ///< the stand-in's day number of `spins`
    int spins = 0;        ///< spun that day
    int64_t charged = 0;  ///< gold staked over the week

    static constexpr auto Note() {
        return NoteOf{"fortune_slot", std::tuple{Field("start", &Slot::start), Field("day", &Slot::day),
                                                 Field("spins", &Slot::spins), Field("charged", &Slot::charged)}};
    }
    static Slot Of(const Player& player) { return Note().Read(player); }
    void Keep(Player& player) const { Note().Write(player, *this); }
};
/// The recent wins, newest first: [{"name", "count", "seconds"}].
constexpr char kWinsNote[] = "fortune_slot_wins";

int64_t Now() { return static_cast<int64_t>(ServerTime()); }
int64_t Today() { return Now() / kSecondsPerDay; }
int64_t EndOf(const Slot& slot) { return EndOfDayAfter(slot.start, kDaysOpen - 1); }
/// Until the player first looks, it is open for them.
bool IsOpen(const Slot& slot) { return slot.start == 0 || Now() < EndOf(slot); }
int SpinsLeft(const Slot& slot) { return slot.day == Today() ? std::max(0, kSpinsPerDay - slot.spins) : kSpinsPerDay; }

Slot Opened(Player& player) {
    Slot slot = Slot::Of(player);
    if (slot.start == 0) {
        slot.start = Now();
        slot.Keep(player);
    }
    return slot;
}

State StateOf(const Slot& slot) { return !IsOpen(slot) ? kOver : SpinsLeft(slot) == 0 ? kSpentToday : kOpen; }

Json Reply(const Link& link, int code, Json res) {
    return Json::Object(
        {{"gameId", kFishGameId}, {"userId", link.player->id}, {"code", code}, {"res", std::move(res)}});
}

void SendInfo(Link& link, const Json&) {
    const Slot slot = Opened(*link.player);
    link.Send("game", "mammon_info",
              Json::Object({{"big_slot_rewardid", kBigPrize},
                            {"startTime", slot.start},
                            {"endTime", EndOf(slot) - 1},
                            {"chips", Json::ArrayOf(std::vector<int>(std::begin(kChips), std::end(kChips)))}}));
}

void SendTotal(Link& link, const Json&) {
    const Slot slot = Opened(*link.player);
    link.Send("game", "mammon_get_total_info",
              Reply(link, kPaid,
                    Json::Object({{"left_slot_count", IsOpen(slot) ? SpinsLeft(slot) : 0},
                                  {"state", StateOf(slot)},
                                  {"charged", slot.charged},
                                  {"left_seconds", std::max<int64_t>(0, EndOf(slot) - Now())}})));
}

const Setting kScriptedRewards{"standin.fortune_slot_rewards", "",
                               "The reward ids that the slot machine's spins draw in turn, such as \"0,6\"; empty for "
                               "chance"};

const SlotPrize& Draw(Backend& backend) {
    if (const std::optional<int> scripted = NextScripted(backend, kScriptedRewards, 0, std::ssize(kPrizes) - 1))
        return kPrizes[*scripted];
    static const int total = std::accumulate(std::begin(kPrizes), std::end(kPrizes), 0,
                                             [](int sum, const SlotPrize& prize) { return sum + prize.weight; });
    int roll = backend.random.Range(0, total);
    const SlotPrize* prize = std::begin(kPrizes);
    while (roll >= prize->weight) roll -= (prize++)->weight;
    return *prize;
}

void KeepWins(Player& player, const Json& rewards) {
    const Json held = player.notes.Get(kWinsNote);
    Json wins = Json::Array();
    for (const Json& reward : rewards.Elements())
        wins.Push(Json::Object({{"name", reward.String("name")}, {"count", reward.Long("count")}, {"seconds", Now()}}));
    if (held.IsArray())
        for (const Json& win : held.Elements())
            if (std::ssize(wins.Elements()) < kWinsKept) wins.Push(win);
    player.notes.Set(kWinsNote, std::move(wins));
}

void Spin(Link& link, const Json& params) {
    Player& player = *link.player;
    Slot slot = Opened(player);
    const int chip = params.Int("chip");
    const auto answer = [&](int code, int rewardId, Json rewards) {
        link.Send(
            "game", "mammon_slot_once",
            Reply(link, code, Json::Object({{"rewardId", rewardId}, {"state", StateOf(slot)}, {"rewards", rewards}})));
    };
    if (!IsOpen(slot)) return answer(kNotRunning, 0, Json::Array());
    if (std::ranges::find(kChips, chip) == std::end(kChips)) return answer(kBadChip, 0, Json::Array());
    if (SpinsLeft(slot) == 0) return answer(kNoSpins, 0, Json::Array());
    if (!player.Pay({{kGold, chip}})) return answer(kNoGold, 0, Json::Array());
    const SlotPrize& prize = Draw(link.backend);
    Goods won = prize.goods;
    if (prize.stakeTenths > 0) won[kGold] += int64_t{chip} * prize.stakeTenths / 10;
    if (slot.day != Today()) slot.spins = 0;
    ++slot.spins;
    slot.day = Today();
    slot.charged += chip;
    slot.Keep(player);
    const Json rewards = NamedGoods(won);
    if (!won.empty()) KeepWins(player, rewards);
    player.Give(won);
    answer(kPaid, prize.rewardId, rewards);
}

void SendRecent(Link& link, const Json&) {
    const Json held = link.player->notes.Get(kWinsNote);
    link.Send("game", "mammon_recent_slot_record", Reply(link, kPaid, held.IsArray() ? held : Json::Array()));
}

const Request kRequests[] = {
    {"game/mammon_info", &SendInfo},
    {"game/mammon_get_total_info", &SendTotal},
    {"game/mammon_slot_once", &Spin},
    {"game/mammon_recent_slot_record", &SendRecent},
};
const ListedActivity kListed{kActivity, "财神到", [](const Player& player) { return IsOpen(Slot::Of(player)); }};

}  // namespace
}  // namespace reef::standin
