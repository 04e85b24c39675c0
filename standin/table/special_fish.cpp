// The thunder jelly: a fish whose catch strikes the fish around it. The catcher's client names the fish that the
// lightning reached, and the table pays those that were alive and near enough, by their own worth.

#include <algorithm>

#include "standin/table/arena.h"
#include "standin/table/catching.h"
#include "standin/table/fish_places.h"
#include "standin/table/schedule.h"

namespace reef::standin {
namespace {

constexpr int kThunderJelly = 1207;
constexpr char kTrack[] = "special_thunder";
constexpr char kType[] = "thunder";
constexpr double kReach = 320;   // design units around the place of the catch
constexpr double kDrift = 90;    // how far a fish may swim in a second while the client picks
constexpr double kPatience = 4;  // seconds for the client to name the struck fish, after which the table does
constexpr size_t kMostStruck = 10;
constexpr double kFirstVisit = 45, kSecondsBetweenVisits = 100;

/// A catch of the jelly whose strike is owed to the seat.
struct OwedStrike {
    int fishId = 0;
    int weapon = 0;
    SeaPoint place;
    double time = 0;
};

struct Strikes {
    std::vector<OwedStrike> owed;
};

bool IsStruckKind(const Fish& fish) { return fish.kind->type <= FishClass::Medium && fish.kind->id != kThunderJelly; }

bool IsInReach(const Table& table, const OwedStrike& strike, int fishId) {
    const std::optional<SeaPoint> place = FishPlace(table, fishId);
    return place && Distance(*place, strike.place) <= kReach + kDrift * (ServerTime() - strike.time);
}

/// Pays the fish of `named` that the strike reached, and tells the table.
void Discharge(Seat& seat, const OwedStrike& strike, const std::vector<int>& named) {
    Table& table = seat.table;
    std::vector<int> struck;
    int64_t gold = 0;
    for (const int id : named) {
        if (struck.size() == kMostStruck) break;
        const std::optional<Fish> fish = table.sea.Find(id);
        if (!fish || !IsStruckKind(*fish) || std::ranges::count(struck, id) || !IsInReach(table, strike, id)) continue;
        gold += TakeFish(seat, *fish, strike.weapon).reward.at(kGold);
        struck.push_back(id);
    }
    if (gold > 0) seat.player->Give({{kGold, gold}});
    seat.Announce("specialFish", Json::Object({{"fType", kType},
                                               {"fId", strike.fishId},
                                               {"struck", Json::ArrayOf(struck)},
                                               {"gain", Json::Object({{"chip", gold}})}}));
}

/// The fish that the table would strike for a client that names none: all it reaches, nearest first.
std::vector<int> Nearest(const Table& table, const OwedStrike& strike) {
    std::vector<std::pair<double, int>> near;
    for (const Group& group : table.sea.Groups()) {
        for (const int id : group.Survivors()) {
            const std::optional<Fish> fish = table.sea.Find(id);
            const std::optional<SeaPoint> place = FishPlace(table, id);
            if (fish && place && IsStruckKind(*fish)) near.emplace_back(Distance(*place, strike.place), id);
        }
    }
    std::ranges::sort(near);
    std::vector<int> ids;
    for (const auto& [distance, id] : near) ids.push_back(id);
    return ids;
}

/// Takes the owed strike of that jelly off the seat's list.
std::optional<OwedStrike> TakeOwed(Seat& seat, int fishId) {
    std::vector<OwedStrike>& owed = seat.State<Strikes>().owed;
    const auto found = std::ranges::find(owed, fishId, &OwedStrike::fishId);
    if (found == owed.end()) return std::nullopt;
    const OwedStrike strike = *found;
    owed.erase(found);
    return strike;
}

void CatchJelly(Catch& caught) {
    Seat& seat = caught.seat;
    const std::optional<SeaPoint> place = FishPlace(seat.table, caught.fish.id);
    PayCatch(caught);
    if (!place) return;
    const OwedStrike strike{caught.fish.id, caught.weapon, *place, ServerTime()};
    // A robot's lightning, and a strike that its client never names, go to the nearest fish.
    if (seat.IsRobot()) return Discharge(seat, strike, Nearest(seat.table, strike));
    seat.State<Strikes>().owed.push_back(strike);
    seat.After(kPatience, [id = strike.fishId](Seat& owner) {
        if (const std::optional<OwedStrike> late = TakeOwed(owner, id))
            Discharge(owner, *late, Nearest(owner.table, *late));
    });
}

/// "fId" must be a jelly that the seat caught and whose strike is still owed, so that a strike pays once.
void NameStruck(Seat& seat, const Json& params) {
    const std::optional<OwedStrike> strike = TakeOwed(seat, params.Int("fId"));
    if (!strike) return;
    std::vector<int> named;
    if (const std::optional<Json> struck = params.Find("struck"); struck && struck->IsArray()) {
        for (const Json& id : struck->Elements()) {
            if (id.IsNumber()) named.push_back(id.AsInt());
        }
    }
    Discharge(seat, *strike, named);
}

void PlanVisit(Table& table, double time) {
    table.seaTimetable.At(time, [&table] {
        if (table.backend.rules.schedule == HouseRules::Schedule::All && !Arena::IsArena(table))
            Spawn(table, table.backend.catalogue.Track(kTrack));
        PlanVisit(table, table.sea.Time() + kSecondsBetweenVisits);
    });
}

const CatchRule kCatch{kThunderJelly, &CatchJelly};
const SeatRequest kStrike{"specialFish", &NameStruck};
const OnTableOpened kPlan{[](Table& table) { PlanVisit(table, kFirstVisit); }};

}  // namespace
}  // namespace reef::standin
