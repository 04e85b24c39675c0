#pragma once

#include <array>

#include "standin/backend.h"
#include "standin/table/sea.h"
#include "standin/table/timetable.h"

namespace reef::standin {

class Table;

inline constexpr int kSeats = 4;

/// A player's stay at a table. It ends with them, and so does what features keep in it.
struct Seat : Extensible, std::enable_shared_from_this<Seat> {
    Seat(Table& table, int number, std::shared_ptr<Player> player, Link* link);

    bool IsRobot() const { return !link; }
    /// The client that acts for the seat: its own, or a robot's host.
    Link* Controller() const;

    /// Both add the seat's "seatId" and "userId". `Announce` goes to the whole table, `Reply` to the controller.
    void Announce(std::string_view cmd, Json result = Json::Object()) const;
    void Reply(std::string_view cmd, Json result) const;
    /// Runs `step` after that many seconds, unless the seat has been left by then.
    void After(double seconds, std::function<void(Seat&)> step);

    Table& table;
    const int number;  ///< 1 to 4
    const std::shared_ptr<Player> player;
    Link* const link;   ///< null for a robot
    int weapon;         ///< the one in use
    int64_t goldShown;  ///< as the other seats last heard it
    bool held = false;  ///< frozen by a boss: its shots are refused until it is let go
};

class Table : public Extensible {
public:
    Table(Backend& backend, int64_t id, const TsvRow& room);

    /// The lobby's id of the room, such as 28001.
    int RoomId() const { return room.IntKey(); }
    int LeastWeapon() const { return room.Int("Min_Bet"); }

    /// Null for an empty seat and for any number that is none.
    Seat* SeatAt(int number) const;
    std::vector<Seat*> Seats() const;
    /// The client that plays the robots: the one that has been here longest. Null once all have left.
    Link* Host() const { return clients.empty() ? nullptr : clients.front(); }
    const std::vector<Link*>& Clients() const { return clients; }

    /// Seats a client's player, or with no link a robot, and tells the others. The seat must be empty.
    Seat& Sit(int number, std::shared_ptr<Player> player, Link* link);
    /// Sets a new table going, once its first client sits. Until then nothing is broadcast: the snapshot will tell it.
    void Open();
    /// Tells the others and destroys the seat.
    void Vacate(Seat& seat);

    void Broadcast(std::string_view cmd, const Json& result = Json::Object(), const Link* except = nullptr) const;
    void BroadcastBody(std::string_view body, const Link* except = nullptr) const;
    void After(double seconds, std::function<void()> step) { timetable.At(ServerTime() + seconds, std::move(step)); }
    void Tick();

    Backend& backend;
    const int64_t id;
    const TsvRow& room;  ///< of "ct_scene"
    Sea sea;
    /// A union room's union, whose members alone sit at it, with no robots; 0 for a table open to all.
    int unionId = 0;
    /// By the sea's time, so a freeze holds it up.
    Timetable seaTimetable;

private:
    std::array<std::shared_ptr<Seat>, kSeats> seats;
    std::vector<Link*> clients;
    Timetable timetable;
    bool isOpen = false;
};

/// The backend's state of this type holds every table. One goes when its last client has left.
using Tables = std::list<Table>;

/// The seat as "sit" and the snapshot describe it.
Json DescribeSeat(const Seat& seat);

/// Leaves any table, seats the client at one of the room's, and sends it the snapshot.
Seat& JoinRoom(Link& link, const TsvRow& room);
/// 0 when the player may sit in the room of "ct_scene" (null for none), else the quick start's refusal.
int AdmissionTo(const TsvRow* room, const Player& player);

/// A quick start is about to seat the client in the room: a feature may name the union whose room it goes to.
using OnChoosingTable = Hook<struct ChoosingTable, Link&, const TsvRow&, int&>;

/// A new table has its first client, who has not been sent the snapshot yet.
using OnTableOpened = Hook<struct TableOpened, Table&>;
/// Lets a feature add its keys to the snapshot for that seat.
using OnSnapshot = Hook<struct Snapshot, Seat&, Json&>;
/// A client has sat down and been sent the snapshot.
using OnSeated = Hook<struct Seated, Seat&>;
/// A client or a robot is about to leave: the time to end what the seat has begun.
using OnLeaving = Hook<struct Leaving, Seat&>;
using OnTableTick = Hook<struct TableTick, Table&>;
/// Lets a feature add its keys to a seat's description.
using OnDescribeSeat = Hook<struct DescribeSeatKeys, const Seat&, Json&>;

/// The seat of that number, if the client may act for it: its own, or that of a robot that it hosts. Else null.
Seat* ControlledSeat(Link& link, int number);

using SeatHandler = void (*)(Seat& seat, const Json& params);

/// Who may ask for a seat: its own client only, or also the host of a robot, for what robots do (shoot, use skills).
enum class ActsFor { OwnSeat, AlsoRobots };

/// Registers the handler of a "table_call" or "table_call2" action. A request for a seat that the client may not act
/// for is dropped: it may have been under way when the seat was left.
struct SeatRequest {
    SeatRequest(std::string_view action, SeatHandler handler, ActsFor actsFor = ActsFor::OwnSeat);
};

}  // namespace reef::standin
