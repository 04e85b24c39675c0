// A boss's catch: its rounds, the weapons that it drops, and the two bosses whose worth grows as they are hit.

#include <algorithm>

#include "standin/hall/wallet.h"
#include "standin/table/aimed_weapons.h"
#include "standin/table/catching.h"

namespace reef::standin {
namespace {

constexpr int kPlainBosses[] = {1411, 1501, 1502, 1503, 1504, 1505, 1506, 1508, 1509, 1510, 1526, 1528,
                                1530, 1531, 1532, 1533, 1535, 1536, 1537, 1538, 1539, 1542, 1602};
constexpr int kGodOfWealth = 1512, kBull = 1525;
constexpr int kFewestRounds = 3, kMostRounds = 5;
constexpr int kWireGold = 1;
// A weapon drops about once for five times its worth in boss gold, and to a small cannon at least now and then.
constexpr double kGoldPerDroppedWorth = 5, kLeastDropChance = 0.15;

/// Where a worth lies between the lowest and the highest tier of the boss, in steps from 0 to `steps`.
int Grade(const std::vector<int>& tiers, int worth, int steps) {
    return steps * (worth - tiers.front()) / std::max(1, tiers.back() - tiers.front());
}

Goods RollDrops(const Catch& caught) {
    Goods drops;
    Backend& backend = caught.seat.table.backend;
    const double gold = static_cast<double>(caught.reward.at(kGold));
    const TsvRow& show = backend.catalogue.Row("ct_boss_base_effect", caught.fish.kind->id);
    for (const int item : Cell::StrictInts(show.Text("dropItemId"))) {
        const double worth = static_cast<double>(AimedWeaponWorth(backend.catalogue, item));
        const double chance = std::max(kLeastDropChance, gold / kGoldPerDroppedWorth / worth);
        if (backend.rules.catches != HouseRules::Catches::ByChance || backend.random.Real() < chance) ++drops[item];
    }
    return drops;
}

/// A richer catch has more rounds. The gold waits in a box until the client's show has ended; a dropped weapon lands
/// early in it, and can be used at once.
void PayBoss(Catch& caught) {
    const int boxId = PutInBox(caught.seat, caught.reward);
    Goods drops = RollDrops(caught);
    caught.seat.player->Give(drops);
    caught.reward.merge(drops);
    OnBossCaught::Run(caught, caught.reward);
    Json gain = Json::Array();
    for (const auto& [item, count] : caught.reward) {
        gain.Push(
            Json::Object({{"name", WireName(item)}, {"itemId", item == kGold ? kWireGold : item}, {"count", count}}));
    }
    const int rounds = kFewestRounds + Grade(caught.fish.kind->tiers, caught.worth, kMostRounds - kFewestRounds);
    caught.seat.Announce("catch_boss", Json::Object({{"fId", caught.fish.id},
                                                     {"wpId", caught.weapon},
                                                     {"rounds", rounds},
                                                     {"max_rounds", kMostRounds},
                                                     {"boxId", boxId},
                                                     {"gain", gain}}));
}

/// By kind: what its hits have added to its lowest tier since it was last caught at this table.
struct Meters {
    std::map<int, int> growth;
};

Json DescribeMeter(Table& table, const FishKind& kind) {
    constexpr int kLevels = 3;
    const int value = kind.tiers.front() + table.State<Meters>().growth[kind.id];
    return Json::Object(
        {{"value", value}, {"maxValue", kind.tiers.back()}, {"level", 1 + Grade(kind.tiers, value, kLevels - 1)}});
}

std::string_view MeterKey(const FishKind& kind) {
    return kind.id == kGodOfWealth ? "fortune_boss_update" : "shenniu_boss_update";
}

/// It pays what its meter shows, and is that much harder to catch.
void HitMeteredBoss(Seat& seat, const Fish& fish, int weapon, int shots) {
    const FishKind& kind = *fish.kind;
    int& growth = seat.table.State<Meters>().growth[kind.id];
    const FishKind grown{kind.id, kind.type, {kind.tiers.front() + growth}};
    if (RollCatch(seat, {fish.id, &grown}, shots)) {
        Catch caught = TakeFish(seat, {fish.id, &grown}, weapon);
        caught.fish = fish;
        PayBoss(caught);
        growth = 0;
    } else {
        growth = std::min(growth + shots, kind.tiers.back() - kind.tiers.front());
    }
    seat.table.Broadcast(MeterKey(kind), DescribeMeter(seat.table, kind));
}

void TellMeters(Seat& newcomer) {
    const Catalogue& catalogue = newcomer.table.backend.catalogue;
    for (const auto& [id, growth] : newcomer.table.State<Meters>().growth) {
        const FishKind& kind = *catalogue.Track(fmt::format("boss_{}", id)).rows.front().kind;
        newcomer.link->Send(MeterKey(kind), DescribeMeter(newcomer.table, kind));
    }
}

const bool kPlainBossesRegistered = [] {
    for (const int kind : kPlainBosses) CatchRule{kind, &PayBoss};
    return true;
}();
const HitRule kMeteredBosses[] = {{kGodOfWealth, &HitMeteredBoss}, {kBull, &HitMeteredBoss}};
const OnSeated kMeters{&TellMeters};

}  // namespace
}  // namespace reef::standin
