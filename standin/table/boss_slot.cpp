// The boss slot machine: each boss that a player's seat catches grants spins, kept with the multiple of the cannon
// that caught it. A spin draws one reward by weight; gold comes as that many times the spin's multiple. A spin is
// spent and paid in one change of the player, so that it pays once.

#include <array>

#include "standin/hall/wallet.h"
#include "standin/link/link.h"
#include "standin/table/catching.h"

namespace reef::standin {
namespace {

constexpr int kSpinsPerBoss = 5;
constexpr int kTenSpins = 10;
constexpr char kNote[] = "bossSlot";  // {"spins": the multiple of each spin, oldest first}

enum Code { kPaid = 0, kTooFewSpins = 1 };

struct Reward {
    int item;
    int count;  ///< times the spin's multiple, for gold
    int weight;
};

/// The reward ids are the places in this list, which the client's reels show in the same order.
constexpr std::array<Reward, 7> kRewards{{
    {kGold, 20, 34},
    {kGold, 50, 24},
    {kGold, 120, 10},
    {kGold, 300, 3},
    {kDiamonds, 5, 14},
    {3101, 2, 10},
    {3102, 2, 5},
}};

std::vector<int64_t> Spins(const Player& player) {
    const Json note = player.notes.Get(kNote);
    return note.IsObject() && note.Has("spins") ? note.At("spins").AsList<int64_t>() : std::vector<int64_t>{};
}

void Keep(Player& player, const std::vector<int64_t>& spins) {
    player.notes.Set(kNote, Json::Object({{"spins", Json::ArrayOf(spins)}}));
}

int SeatOf(const Link& link) { return link.seat ? link.seat->number : 0; }

Json Answer(Link& link, int code, Json res = Json()) {
    Json result = Json::Object({{"gameId", kFishGameId}, {"userId", link.player->id}, {"code", code}});
    if (!res.IsNull()) result.Set("res", std::move(res));
    return result;
}

void SendLeft(Link& link, const Json&) {
    link.Send("game", "getBossSlotLeftTimes",
              Answer(link, kPaid).Set("seatId", SeatOf(link)).Set("leftTimes", Spins(*link.player).size()));
}

void Grant(const Catch& caught, Goods&) {
    Seat& seat = caught.seat;
    if (seat.IsRobot()) return;
    std::vector<int64_t> spins = Spins(*seat.player);
    spins.insert(spins.end(), kSpinsPerBoss, seat.table.backend.catalogue.Multiple(caught.weapon));
    Keep(*seat.player, spins);
    // The client shows the machine's button from this answer on.
    if (seat.link) SendLeft(*seat.link, Json());
}

size_t Draw(RandomStream& random) {
    int total = 0;
    for (const Reward& reward : kRewards) total += reward.weight;
    int roll = random.Range(0, total);
    for (size_t id = 0; id < kRewards.size(); ++id) {
        if ((roll -= kRewards[id].weight) < 0) return id;
    }
    return 0;
}

/// Spends the oldest spin. The id of the reward, and its entry as the reply names it.
std::pair<size_t, Json> Spin(Link& link, std::vector<int64_t>& spins) {
    const size_t id = Draw(link.backend.random);
    const Reward& reward = kRewards[id];
    const int64_t count = reward.item == kGold ? reward.count * spins.front() : reward.count;
    spins.erase(spins.begin());
    link.player->Give({{reward.item, count}});
    return {id, Json::Object({{"name", WireName(reward.item)}, {"count", count}})};
}

void SpinOnce(Link& link, const Json&) {
    std::vector<int64_t> spins = Spins(*link.player);
    // A refusal says how many are left, with nothing won, so that the client's record reads it.
    if (spins.empty())
        return link.Send(
            "game", "getBossSlotRewards",
            Answer(link, kTooFewSpins, Json::Object({{"leftTimes", 0}, {"rewardId", -1}, {"reward", Json::Array()}})));
    const auto [id, entry] = Spin(link, spins);
    Keep(*link.player, spins);
    link.Send("game", "getBossSlotRewards",
              Answer(link, kPaid,
                     Json::Object({{"leftTimes", spins.size()}, {"rewardId", id}, {"reward", Json::Array({entry})}})));
}

void SpinTen(Link& link, const Json&) {
    std::vector<int64_t> spins = Spins(*link.player);
    if (spins.size() < kTenSpins)
        return link.Send(
            "game", "getBossMutipleSlotRewards",
            Answer(link, kTooFewSpins, Json::Object({{"leftTimes", spins.size()}, {"rewards", Json::Array()}})));
    Json rewards = Json::Array();
    for (int i = 0; i < kTenSpins; ++i) rewards.Push(Spin(link, spins).second);
    Keep(*link.player, spins);
    link.Send("game", "getBossMutipleSlotRewards",
              Answer(link, kPaid, Json::Object({{"leftTimes", spins.size()}, {"rewards", rewards}})));
}

const OnBossCaught kGrant{&Grant};
const Request kRequests[] = {{"game/getBossSlotLeftTimes", &SendLeft},
                             {"game/getBossSlotRewards", &SpinOnce},
                             {"game/getBossMutipleSlotRewards", &SpinTen}};

}  // namespace
}  // namespace reef::standin
