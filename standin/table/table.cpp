/*
 * Keeps the tables going and carries messages between their seats and clients. A client's request
 * reaches a feature's handler only after the seat it names has been found at the client's own
 * table and under its control; the handler then answers through the seat, to the controller or to
 * the whole table. The backend's tick drives the rest: tables without clients are dropped, and the
 * others run their timers, then their hooks, then report changed gold. A table stays silent until
 * it is opened, which must follow the seating of its first client.
 */
#include "standin/table/table.h"

#include <algorithm>
#include <cmath>

#include "standin/hall/equipment.h"

namespace reef::standin {
namespace {

constexpr int kHeadStart = 30;  // a new table's sea has been filling for that many seconds
constexpr int kShotsInHand = 100;

/// The highest multiple of the room that the player can keep up for a while.
int OpeningWeapon(const Table& table, const Player& player) {
    // Starts from the player's own weapon, capped by the room, and steps down until the gold
    // covers 100 shots. A multiple of 50 needs 5000 gold, and exactly 5000 is enough. The descent
    // stops at the room's least weapon, even if the gold falls short there.
    int weapon = std::min(player.weapon, table.room.Int("Max_LVL"));
    while (weapon > table.LeastWeapon() &&
           table.backend.catalogue.Multiple(weapon) * kShotsInHand > player.Count(kGold))
        --weapon;
    return weapon;
}

Json About(const Seat& seat, Json result) { return result.Set("seatId", seat.number).Set("userId", seat.player->id); }

void TickTables(Backend& backend) {
    Tables& tables = backend.State<Tables>();
    // Robots do not keep a table alive, as only clients count for Host. The list leaves the other
    // tables where they are, so the references that seats hold to them stay valid.
    tables.remove_if([](const Table& table) { return !table.Host(); });
    for (Table& table : tables) table.Tick();
}

const OnTick kTickTables{&TickTables};

}  // namespace

// The player is copied, not moved: the later initialisers read the parameter of the same name,
// which a move would leave null. Gold counts as already shown, so the first tick does not report
// it.
Seat::Seat(Table& table, int number, std::shared_ptr<Player> player, Link* link)
    : table(table),
      number(number),
      player(player),
      link(link),
      weapon(OpeningWeapon(table, *player)),
      goldShown(player->Count(kGold)) {}

// Asked anew each time, because a robot passes to the next client when its host leaves.
Link* Seat::Controller() const { return link ? link : table.Host(); }

void Seat::Announce(std::string_view cmd, Json result) const { table.Broadcast(cmd, About(*this, std::move(result))); }

void Seat::Reply(std::string_view cmd, Json result) const {
    if (Link* controller = Controller()) controller->Send(cmd, About(*this, std::move(result)));
}

void Seat::After(double seconds, std::function<void(Seat&)> step) {
    // Holding the seat weakly lets a pending step lapse once the seat is vacated. The locked
    // pointer keeps the seat alive until the step returns, even if the step itself vacates it.
    table.After(seconds, [weak = weak_from_this(), step = std::move(step)] {
        if (const auto seat = weak.lock()) step(*seat);
    });
}

// Whole seconds: a table made at 1000.7 has a sea that began at 970.
Table::Table(Backend& backend, int64_t id, const TsvRow& room)
    : backend(backend), id(id), room(room), sea(std::floor(ServerTime()) - kHeadStart) {}

Seat* Table::SeatAt(int number) const { return number >= 1 && number <= kSeats ? seats[number - 1].get() : nullptr; }

std::vector<Seat*> Table::Seats() const {
    std::vector<Seat*> taken;
    for (const auto& seat : seats) {
        if (seat) taken.push_back(seat.get());
    }
    return taken;
}

Seat& Table::Sit(int number, std::shared_ptr<Player> player, Link* link) {
    // Seats are numbered from 1 and the array from 0; a number outside 1 to 4 throws. The seat
    // must be made as shared, or After could not hold it weakly.
    Seat& seat = *(seats.at(number - 1) = std::make_shared<Seat>(*this, number, std::move(player), link));
    if (link) {
        link->seat = &seat;
        // Added at the end, so the order of arrival decides who is host.
        clients.push_back(link);
    }
    Broadcast("sit", Json::Object({{"info", DescribeSeat(seat)}}), link);
    return seat;
}

void Table::Open() {
    // The hooks fill the timetable first, then whatever fell due during the head start is run at
    // once. Opening comes last, so none of this is broadcast.
    OnTableOpened::Run(*this);
    seaTimetable.RunDue(sea.Time());
    isOpen = true;
}

void Table::Vacate(Seat& seat) {
    // Runs while the seat is still in its place and its client still linked, so hooks can use
    // both.
    Guard("stand-in", [&] { OnLeaving::Run(seat); });
    if (seat.link) seat.link->seat = nullptr;
    // Done before the announcement, so the leaver does not hear of its own leaving. For a robot
    // the link is null and nothing is erased.
    std::erase(clients, seat.link);
    seat.Announce("leave", Json::Object({{"isForce", false}}));
    // Last, because the announcement still reads the seat. The caller's reference must not be used
    // after this.
    seats.at(seat.number - 1).reset();
}

void Table::Broadcast(std::string_view cmd, const Json& result, const Link* except) const {
    for (Link* client : clients) {
        if (isOpen && client != except) client->Send(cmd, result);
    }
}

void Table::BroadcastBody(std::string_view body, const Link* except) const {
    for (Link* client : clients) {
        if (isOpen && client != except) client->SendBody(body);
    }
}

void Table::Tick() {
    // Two clocks: these timers go on through a freeze, while those of the sea wait for it to end.
    timetable.RunDue(ServerTime());
    seaTimetable.RunDue(sea.Time());
    OnTableTick::Run(*this);
    for (const auto& seat : seats) {
        // Comes after timers and hooks, so all they paid goes out as one message in the same tick.
        // Diamonds are sent along, but a change in them alone sends nothing.
        if (!seat || seat->goldShown == seat->player->Count(kGold)) continue;
        seat->goldShown = seat->player->Count(kGold);
        const Json money = Json::Object({{"chip", seat->goldShown}, {"diamond", seat->player->Count(kDiamonds)}});
        // The player's own client is left out. A robot's link is null, so its change goes to every
        // client.
        Broadcast("chg", Json::Object({{"userId", seat->player->id}, {"ud", money}}), seat->link);
    }
}

Json DescribeSeat(const Seat& seat) {
    const Player& player = *seat.player;
    const Json wings = Json::Object(
        {{"dress", WornWing(player)}, {"remain_seconds", WingTimes(seat.table.backend.catalogue, player)}});
    Json described = Json::Object({{"uid", player.id},
                                   {"sid", seat.number},
                                   {"nm", player.name},
                                   {"purl", player.HeadPicture()},
                                   {"uLv", player.level},
                                   {"gLv", player.weapon},
                                   {"gLvNow", seat.weapon},
                                   {"chip", player.Count(kGold)},
                                   {"dmd", player.Count(kDiamonds)},
                                   {"charm", player.charm},
                                   {"vipLv", player.vip},
                                   {"newBattery", WornSkin(player)},
                                   {"dressWing", WornWing(player)},
                                   {"wingInfo", wings}});
    // Runs last, so that hooks receive the finished description.
    OnDescribeSeat::Run(seat, described);
    return described;
}

Seat* ControlledSeat(Link& link, int number) {
    Seat* seat = link.seat ? link.seat->table.SeatAt(number) : nullptr;
    // Another client's seat has its own link as controller, so it gives null here, as does a
    // robot's seat for any client but the host.
    return seat && seat->Controller() == &link ? seat : nullptr;
}

SeatRequest::SeatRequest(std::string_view action, SeatHandler handler, ActsFor actsFor) {
    for (const char* cmd : {"table_call", "table_call2"}) {
        // Constructing the Request is what registers it, so the temporary may go at once; the
        // handler is captured by value.
        Request{fmt::format("{}/{}", cmd, action), [handler, actsFor](Link& link, const Json& params) {
                    Seat* seat = ControlledSeat(link, params.Int("seatId"));
                    // A late request from the table just left could otherwise act on the seat of
                    // the same number at the new one.
                    if (!seat || seat->table.id != params.Long("tableId")) return;
                    if (actsFor == ActsFor::AlsoRobots || seat->link == &link) handler(*seat, params);
                }};
    }
}

}  // namespace reef::standin
