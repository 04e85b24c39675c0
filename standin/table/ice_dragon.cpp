// The ice dragon: while it swims through a table, its breath freezes a seat now and then, which cannot fire until it
// thaws. It drives ice pitons into the sea; the shots that break one pay gold and give the breaker a shelter, which
// takes the next breath in the seat's place. When the dragon is caught or has gone, the ice goes with it.

#include "standin/table/ice_dragon.h"

#include "engine/base/settings.h"
#include "standin/table/arena.h"
#include "standin/table/schedule.h"

namespace reef::standin {
namespace {

constexpr char kTrack[] = "icedrg_1508";
// In the sea's time.
const Setting kFirstVisit{"standin.ice_dragon_first", "420",
                          "Seconds after a table opens before the ice dragon's first visit"};
constexpr double kSecondsBetweenVisits = 540;
constexpr double kFirstBreath = 5, kSecondsBetweenBreaths = 9, kFrozenSeconds = 5;
constexpr int kPitons = 3;
constexpr int kHitsPerPiton = 6;
constexpr int kPitonWorth = 40;  // times the multiple of the breaking shot

enum ShotReason { kHit = 0, kNoPiton = 1, kCannotPay = 2, kFrozen = 3 };

struct Visit {
    bool on = false;
    int version = 0;
    int fishId = 0;    ///< the dragon
    int hold = 0;      ///< of the table's stage
    int lastSeen = 0;  ///< the first fish of the latest group of its track that has come
    int nextPiton = 1;
    std::map<int, int> pitons;  ///< by id: the hits that it still takes
};

struct Frost {
    bool sheltered = false;
    int serial = 0;  ///< of the latest freeze
};

Json Piton(int first, int count) { return Json::Object({{"ptStartId", first}, {"num", count}}); }

void DrivePitons(Table& table) {
    Visit& visit = table.State<Visit>();
    const int first = visit.nextPiton;
    for (int i = 0; i < kPitons; ++i) visit.pitons[visit.nextPiton++] = kHitsPerPiton;
    table.Broadcast("iceDrg_piton", Piton(first, kPitons));
}

void Thaw(Seat& seat) {
    if (!seat.held) return;
    seat.held = false;
    seat.Announce("iceDrg_thaw");
}

/// One seat that is not frozen yet: its shelter takes the breath, or else it freezes for a while.
void Breathe(Table& table, int version) {
    const Visit& visit = table.State<Visit>();
    if (!visit.on || visit.version != version) return;
    std::vector<Seat*> targets;
    for (Seat* seat : table.Seats()) {
        if (!seat->held) targets.push_back(seat);
    }
    if (!targets.empty()) {
        Seat& seat = *targets.at(table.backend.random.Range(0, static_cast<int>(targets.size())));
        Frost& frost = seat.State<Frost>();
        if (std::exchange(frost.sheltered, false)) {
            seat.Announce("iceDrg_shltrmv");
        } else {
            seat.held = true;
            seat.Announce("iceDrg_frozen");
            seat.After(kFrozenSeconds, [serial = ++frost.serial](Seat& frozen) {
                if (frozen.State<Frost>().serial == serial) Thaw(frozen);
            });
        }
    }
    if (visit.pitons.empty()) DrivePitons(table);
    table.seaTimetable.At(table.sea.Time() + kSecondsBetweenBreaths, [&table, version] { Breathe(table, version); });
}

void Begin(Table& table, int fishId) {
    Visit& visit = table.State<Visit>();
    visit.on = true;
    visit.fishId = fishId;
    const int version = ++visit.version;
    table.Broadcast("boss_start");
    table.Broadcast("iceDrg_start", Json::Object({{"fId", fishId}}));
    DrivePitons(table);
    table.seaTimetable.At(table.sea.Time() + kFirstBreath, [&table, version] { Breathe(table, version); });
}

void End(Table& table) {
    Visit& visit = table.State<Visit>();
    visit.on = false;
    visit.pitons.clear();
    for (Seat* seat : table.Seats()) {
        Thaw(*seat);
        if (std::exchange(seat->State<Frost>().sheltered, false)) seat->Announce("iceDrg_shltrmv");
    }
    table.Broadcast("iceDrg_end", Json::Object({{"fId", visit.fishId}}));
    table.Broadcast("boss_clear");
    ReleaseStage(table, std::exchange(visit.hold, 0));
}

/// The visit begins once the dragon of a new group of its track has swum in, and ends when it is gone.
void Watch(Table& table) {
    Visit& visit = table.State<Visit>();
    if (visit.on) {
        if (!table.sea.Find(visit.fishId)) End(table);
        return;
    }
    for (const Group& group : table.sea.Groups()) {
        if (group.track->name != kTrack || group.firstId == visit.lastSeen) continue;
        if (table.sea.Time() < group.start + group.track->rows.at(0).enter) continue;
        visit.lastSeen = group.firstId;
        if (table.sea.Find(group.firstId)) Begin(table, group.firstId);
    }
}

Visits Plan(Table& table) {
    return {kFirstVisit.Real(), kSecondsBetweenVisits, table.backend.catalogue.Track(kTrack).lastExit,
            [](Table& visited) {
                return visited.backend.rules.schedule == HouseRules::Schedule::All && !Arena::IsArena(visited) &&
                       !visited.State<Visit>().on;
            },
            [](Table& visited, int hold) {
                visited.State<Visit>().hold = hold;
                visited.Broadcast("boss_warning");
                Spawn(visited, visited.backend.catalogue.Track(kTrack));
            }};
}

/// A newcomer sees the ice as it stands.
void TellNewcomer(Seat& newcomer) {
    const Visit& visit = newcomer.table.State<Visit>();
    if (!visit.on || !newcomer.link) return;
    Link& link = *newcomer.link;
    link.Send("iceDrg_start", Json::Object({{"fId", visit.fishId}}));
    for (const auto& [id, hits] : visit.pitons) link.Send("iceDrg_piton", Piton(id, 1));
    for (Seat* seat : newcomer.table.Seats()) {
        const Json who = Json::Object({{"seatId", seat->number}, {"userId", seat->player->id}});
        if (seat->held) link.Send("iceDrg_frozen", who);
        if (seat->State<Frost>().sheltered) link.Send("iceDrg_shlt", who);
    }
}

const OnTableTick kWatch{&Watch};
const OnTableOpened kPlan{[](Table& table) { PlanVisits(table, Plan(table)); }};
const OnSeated kTell{&TellNewcomer};

}  // namespace

// The piton takes the seat's cannon as the table knows it, whatever weapon the request names.
void ShootPiton(Seat& seat, const Json& params) {
    Visit& visit = seat.table.State<Visit>();
    const int pitonId = params.Int("pitonId");
    const auto refuse = [&](ShotReason reason) {
        seat.Reply("iceDrg_shot", Json::Object({{"reason", reason}, {"pitonId", pitonId}, {"chip", 0}}));
    };
    const auto piton = visit.pitons.find(pitonId);
    if (!visit.on || piton == visit.pitons.end()) return refuse(kNoPiton);
    if (seat.held) return refuse(kFrozen);
    const int64_t multiple = seat.table.backend.catalogue.Multiple(seat.weapon);
    if (!seat.player->Pay({{kGold, multiple}})) return refuse(kCannotPay);
    int64_t chip = 0;
    if (--piton->second == 0) {
        visit.pitons.erase(piton);
        chip = multiple * kPitonWorth;
        seat.player->Give({{kGold, chip}});
        if (!std::exchange(seat.State<Frost>().sheltered, true)) seat.Announce("iceDrg_shlt");
    }
    seat.Announce("iceDrg_shot", Json::Object({{"reason", kHit}, {"pitonId", pitonId}, {"chip", chip}}));
}

}  // namespace reef::standin
