// The script's `standin` table: rigging the battle.

#include "core/global.h"
#include "engine/base/members.h"
#include "engine/base/settings.h"
#include "engine/io/crypto.h"
#include "net/net_monitor.h"
#include "player/me.h"
#include "standin/table/aimed_weapons.h"
#include "standin/table/golden_pig.h"
#include "standin/table/schedule.h"
#include "standin/table/world_boss.h"
#include "tools/drive/standin_control.h"

namespace reef::drive {
namespace {

using standin::Backend;
using standin::Table;

// Finds the table through the link of the client's player, so it takes both a connection and a
// seat; lacking either, it fails with the same message. The reference is for use inside the
// WithBackend callback only.
Table& OwnTable(Backend& backend) {
    const standin::Link* link = backend.LinkOf(static_cast<int>(Me::userId));
    if (!link || !link->seat) Fail("the player is not at a table");
    return link->seat->table;
}

/// Gives the id of the track's first fish.
int SpawnTrack(std::string_view name) {
    return WithBackend(
        [&](Backend& backend) { return Spawn(OwnTable(backend), backend.catalogue.Track(name)).firstId; });
}

void ClearSea() {
    WithBackend([](Backend& backend) {
        Table& table = OwnTable(backend);
        for (const standin::Group& group : table.sea.Groups()) Scatter(table, group.Survivors());
    });
}

/// Null for an empty seat.
Json DescribeSeatAt(int number) {
    return WithBackend([&](Backend& backend) {
        const standin::Seat* seat = OwnTable(backend).SeatAt(number);
        return seat ? DescribeSeat(*seat) : Json();
    });
}

// Refuses an empty seat and a seat held by anyone but a robot, so Unseat and ArmRobotAt cannot
// touch the client's own player.
standin::Seat& RobotAt(Backend& backend, int number) {
    standin::Seat* seat = OwnTable(backend).SeatAt(number);
    if (!seat || !seat->IsRobot()) Fail("no robot sits at seat {}", number);
    return *seat;
}

void Unseat(int number) {
    WithBackend([&](Backend& backend) { OwnTable(backend).Vacate(RobotAt(backend, number)); });
}

void ArmRobotAt(int number, int skill) {
    WithBackend([&](Backend& backend) { ArmRobot(RobotAt(backend, number), skill); });
}

void CallWorldBoss() {
    WithBackend([](Backend& backend) { AnnounceWorldBoss(OwnTable(backend)); });
}

int CallGoldenPig() {
    return WithBackend([](Backend& backend) { return AnnounceGoldenPig(OwnTable(backend)); });
}

/// Does for the client what the login screen would, as a new guest.
void Connect() {
    const int port = WithBackend([](Backend& backend) {
        standin::Accounts& accounts = backend.accounts;
        // The new identifier makes a new guest on each call, and the first of the account's roles
        // becomes the player.
        const int userId = accounts.Roles(accounts.CreateGuest(Crypto::NewUuid())).at(0);
        // The id and the token have to be in place before the connection is opened below. From
        // here on, Own in the player functions also means this account and no longer the newcomer.
        Me::userId = userId;
        Global::token = Global::authorCode = accounts.IssueToken(userId);
        return backend.gamePort;
    });
    // Connects after WithBackend has returned, with only the port carried out of it.
    NetMonitor::Inst().Connect("127.0.0.1", port);
}

void SetRule(std::string_view key, std::string_view value) {
    Settings::Set(key, value);
    WithBackend([](Backend& backend) { backend.rules = standin::HouseRules::FromSettings(); });
}

void SetCatches(std::string_view rule) { SetRule("standin.catches", rule); }
void SetSchedule(std::string_view what) { SetRule("standin.schedule", what); }
// Settings hold text, so numbers are written out: seat 2 is stored as "2".
void SetSeat(int number) { SetRule("standin.seat", std::to_string(number)); }
void SetRobots(int most) { SetRule("standin.robots", std::to_string(most)); }

}  // namespace

REEF_EXPOSE(standin, s) {
    s.Function("connect", &Connect);
    s.Function("catches", &SetCatches);
    s.Function("schedule", &SetSchedule);
    s.Function("seat", &SetSeat);
    s.Function("robots", &SetRobots);
    s.Function("spawn", &SpawnTrack);
    s.Function("clear_sea", &ClearSea);
    s.Function("seated", &DescribeSeatAt);
    s.Function("unseat", &Unseat);
    s.Function("arm_robot", &ArmRobotAt);
    s.Function("world_boss", &CallWorldBoss);
    s.Function("golden_pig", &CallGoldenPig);
}

}  // namespace reef::drive
