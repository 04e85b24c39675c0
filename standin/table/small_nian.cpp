// The small new-year monster: now and then the guardian's cub rushes into one room, which the whole house reads of in
// the marquee, and swims through each of its tables as a boss. Its visit ends for a table when it is caught there or
// has swum away, and the table is told which.

#include <algorithm>

#include "standin/link/link.h"
#include "standin/table/arena.h"
#include "standin/table/schedule.h"

namespace reef::standin {
namespace {

constexpr char kTrack[] = "smallnian_1602";
constexpr double kFirstVisit = 600, kSecondsBetweenVisits = 900;
constexpr double kSecondsToFindATable = 5;

enum EndCode { kCaught = 0, kGone = 1 };

/// A table's visit, from the group that brought the cub.
struct Visit {
    bool on = false;
    int fishId = 0;
    int lastSeen = 0;
    int hold = 0;          ///< of the table's stage
    bool waiting = false;  ///< for its turn on the stage
    int round = 0;         ///< of the house's sendings, that it waits for or came with
};

struct Plan {
    double next = 0;
    int round = 0, told = 0;  ///< the latest sending, and the latest that the house has read of
};

void End(Table& table, EndCode code) {
    Visit& visit = table.State<Visit>();
    visit.on = false;
    ReleaseStage(table, std::exchange(visit.hold, 0));
    table.Broadcast("smallNian", Json::Object({{"action", "smallNianEnd"}, {"gameId", kFishGameId}, {"code", code}}));
    table.Broadcast("boss_clear");
}

/// A cub that is dead before the end of its path was caught; one that is not has swum away.
void Watch(Table& table) {
    Visit& visit = table.State<Visit>();
    if (visit.on) {
        if (table.sea.Find(visit.fishId)) return;
        const bool caught = std::ranges::any_of(table.sea.Groups(), [&](const Group& group) {
            return group.firstId == visit.fishId && group.dead.contains(visit.fishId);
        });
        return End(table, caught ? kCaught : kGone);
    }
    for (const Group& group : table.sea.Groups()) {
        if (group.track->name != kTrack || group.firstId == visit.lastSeen) continue;
        if (table.sea.Time() < group.start + group.track->rows.at(0).enter) continue;
        visit.lastSeen = group.firstId;
        if (!table.sea.Find(group.firstId)) continue;
        visit.on = true;
        visit.fishId = visit.lastSeen = group.firstId;
        table.Broadcast("boss_start");
    }
}

/// The house reads in the marquee of the room that the cub rushes into, as it comes to the first of its tables.
void TellTheHouse(Table& table) {
    Backend& backend = table.backend;
    const int round = table.State<Visit>().round;
    if (std::exchange(backend.State<Plan>().told, round) == round) return;
    const TsvRow* name = backend.catalogue.Find("ct_language_key", fmt::format("string_room_{}", table.RoomId()));
    const TsvRow* cub = backend.catalogue.Find("ct_language_key", "string_fish_1602");
    const Json params = Json::Object(
        {{"name", cub ? cub->Text("string_zhcn") : ""}, {"roomName", name ? name->Text("string_zhcn") : ""}});
    for (Link& link : backend.links) {
        if (link.player) link.Send("led", "smallNianComing", Json::Object({{"scope", "hall"}, {"params", params}}));
    }
}

/// The cub's turn on the table's stage: it swims in, unless it is there already or the house has stopped sending it.
bool Enter(Table& table, int hold) {
    Visit& visit = table.State<Visit>();
    visit.waiting = false;
    if (visit.on || table.backend.rules.schedule != HouseRules::Schedule::All) return false;
    TellTheHouse(table);
    visit.hold = hold;
    table.Broadcast("boss_warning");
    Spawn(table, table.backend.catalogue.Track(kTrack));
    return true;
}

/// One room of those whose tables are open, in which the cub will be: its tables see it, and the house reads of it.
void SendCub(Backend& backend) {
    Plan& plan = backend.State<Plan>();
    if (plan.next == 0) plan.next = ServerTime() + kFirstVisit;
    if (ServerTime() < plan.next) return;
    plan.next = ServerTime() + kSecondsBetweenVisits;
    if (backend.rules.schedule != HouseRules::Schedule::All) return;
    std::vector<Table*> open;
    for (Table& table : backend.State<Tables>()) {
        const Visit& visit = table.State<Visit>();
        if (!Arena::IsArena(table) && !visit.on && !visit.waiting) open.push_back(&table);
    }
    if (open.empty()) {
        if (!backend.State<Tables>().empty()) plan.next = ServerTime() + kSecondsToFindATable;
        return;
    }
    const int room = open.at(backend.random.Range(0, static_cast<int>(open.size())))->RoomId();
    // At each of the room's tables it waits its turn among the other great visitors.
    const double longest = backend.catalogue.Track(kTrack).lastExit;
    ++plan.round;
    for (Table* table : open) {
        if (table->RoomId() != room) continue;
        Visit& visit = table->State<Visit>();
        visit.waiting = true;
        visit.round = plan.round;
        AwaitStage(*table, {longest, &Enter});
    }
}

const OnTableTick kWatch{&Watch};
const OnTick kPlan{&SendCub};

}  // namespace
}  // namespace reef::standin
