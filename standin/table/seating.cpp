// Finding a table, the snapshot, the resync, and leaving.

#include <algorithm>

#include "standin/table/arena.h"

namespace reef::standin {
namespace {

constexpr int kRoomIdScale = 10000;  // a table's room id is the lobby's times this, plus a number of the server's own
constexpr double kResyncSeconds = 30;

// The numbers go to the client as the "reason" of quick_start, so their order matters.
enum Admission { kAdmitted, kNoSuchRoom, kWeaponTooLow, kGoldTooLow };

struct TableIds {
    int64_t last = 0;
};

}  // namespace

// A null room is a valid argument and gives kNoSuchRoom. The weapon is checked before the gold, so
// a player short of both hears of the weapon.
int AdmissionTo(const TsvRow* room, const Player& player) {
    if (!room || Arena::IsArena(*room)) return kNoSuchRoom;  // the match has its own entry
    if (player.weapon < room->Int("Min_Bet")) return kWeaponTooLow;
    return player.Count(kGold) < room->Long("Min_Gold") ? kGoldTooLow : kAdmitted;
}

namespace {

// The last row that admits the player wins, so the result depends on the order of ct_scene; null
// if none does.
const TsvRow* BestRoom(const Catalogue& catalogue, const Player& player) {
    const TsvRow* best = nullptr;
    for (const TsvRow& room : catalogue.Rows("ct_scene")) {
        if (!Arena::IsArena(room) && AdmissionTo(&room, player) == kAdmitted) best = &room;
    }
    return best;
}

/// Real players are put together: a robot gives up its seat for one. A union's members sit only with each other.
Seat& TakeSeat(Link& link, const TsvRow& room, int unionId = 0) {
    Tables& tables = link.backend.State<Tables>();
    // Rooms are compared by address, so `room` must be the catalogue's own row and not a copy.
    const auto shared = std::find_if(tables.begin(), tables.end(), [&](const Table& table) {
        return &table.room == &room && table.unionId == unionId && table.Host() && table.Clients().size() < kSeats;
    });
    const bool isNew = shared == tables.end();
    Table& table = isNew ? tables.emplace_back(link.backend, ++link.backend.State<TableIds>().last, room) : *shared;
    table.unionId = unionId;

    // The search starts at the house's first seat, wraps from kSeats to 1 and passes over real
    // players. It ends because a shared table was chosen with fewer clients than seats.
    int number = link.backend.rules.firstSeat;
    while (table.SeatAt(number) && !table.SeatAt(number)->IsRobot()) number = number % kSeats + 1;
    if (Seat* robot = table.SeatAt(number)) table.Vacate(*robot);
    Seat& seat = table.Sit(number, link.player, &link);
    // A new table opens only after its first player has sat down.
    if (isNew) table.Open();
    return seat;
}

Json DescribeSea(const Sea& sea) {
    return Json::Object(
        {{"nowServerTime", ServerTime()}, {"frozenTime", sea.FrozenSince()}, {"groups", sea.DescribeGroups()}});
}

// Room 3 is told to the client as 30001.
Json Whereabouts(const Seat& seat, Json result) {
    return result.Set("roomId", seat.table.RoomId() * kRoomIdScale + 1).Set("tableId", seat.table.id);
}

void SendSnapshot(Seat& seat) {
    const Table& table = seat.table;
    Json players;
    for (const Seat* taken : table.Seats()) players.Push(DescribeSeat(*taken));
    Json snapshot = Whereabouts(seat, DescribeSea(table.sea));
    snapshot.Set("seatNum", kSeats).Set("minGunLevel", table.LeastWeapon()).Set("tStartTime", table.sea.Epoch());
    snapshot.Set("players", players).Set("fire_count", seat.player->shots);
    // Runs before the reply, so that the hooks work on the snapshot while it is still unsent.
    OnSnapshot::Run(seat, snapshot);
    seat.Reply("table_info", snapshot);
}

// Plans its own next run; Welcome starts the chain once for each seating.
void Resync(Seat& seat) {
    seat.Reply("game_fish_sync", DescribeSea(seat.table.sea));
    seat.After(kResyncSeconds, &Resync);
}

void StandUp(Link& link) {
    if (link.seat) link.seat->table.Vacate(*link.seat);
}

// The snapshot goes first, so that whatever the OnSeated hooks send reaches a client that already
// has the table.
void Welcome(Seat& seat) {
    SendSnapshot(seat);
    OnSeated::Run(seat);
    seat.After(kResyncSeconds, &Resync);
}

// The old seat is given up before admission is checked, so a refused player is left without one. A
// "roomId" of 0 or less asks for the best room.
void QuickStart(Link& link, const Json& params) {
    StandUp(link);
    const Catalogue& catalogue = link.backend.catalogue;
    const int roomId = params.Int("roomId");
    const TsvRow* room = roomId > 0 ? catalogue.Find("ct_scene", roomId) : BestRoom(catalogue, *link.player);
    const int reason = AdmissionTo(room, *link.player);
    if (reason != kAdmitted) return link.Send("quick_start", Json::Object({{"reason", reason}}));

    int unionId = 0;
    // The hooks come before TakeSeat, which matches tables by the union id.
    OnChoosingTable::Run(link, *room, unionId);
    Seat& seat = TakeSeat(link, *room, unionId);
    seat.Reply("quick_start", Whereabouts(seat, Json::Object({{"reason", kAdmitted}})));
    Welcome(seat);
}

/// Only "isForce" takes the client back to the lobby, and it must find its winnings there.
void Leave(Link& link, const Json& params) {
    // Without a seat this does nothing, and the client still gets its answer.
    StandUp(link);
    OnAnnounce::Run(link);
    link.Send("leave", Json::Object({{"seatId", params.Int("seatId")}, {"isForce", true}}));
}

const Request kRequests[] = {{"game/quick_start", &QuickStart}, {"table_call/leave", &Leave}};
const OnDisconnect kStandUp{&StandUp};

}  // namespace

// Unlike QuickStart, this neither asks AdmissionTo nor sends a "quick_start" reply, so the caller
// decides whether the player may enter. The table is one of no union.
Seat& JoinRoom(Link& link, const TsvRow& room) {
    StandUp(link);
    Seat& seat = TakeSeat(link, room);
    Welcome(seat);
    return seat;
}

}  // namespace reef::standin
