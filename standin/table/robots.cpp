// Robots fill the empty seats. The server only tells them when to fire: a client, their host, aims and reports for
// them.

#include "standin/table/robots.h"

#include <algorithm>

#include "standin/table/skills.h"

namespace reef::standin {
namespace {

/// Both ends are included.
struct Span {
    // Range leaves out its upper end, hence the one added: {1, 3} draws 1, 2 or 3.
    int Draw(RandomStream& random) const { return random.Range(least, most + 1); }

    int least, most;
};

constexpr Span kFirstPause{1, 3}, kPause{1, 4}, kBurst{8, 20}, kStay{180, 600}, kVacancy{5, 15};
constexpr Span kWeaponsAboveLeast{2, 9}, kShotsInPurse{800, 4000}, kLevel{5, 40}, kVip{0, 3}, kOneIn{1, 6};
constexpr int kLockItem = 3101, kLocksInPurse = 5;
constexpr int kRobotIds = 100'000'000;
constexpr int kFireAtRandom = 0;

struct RobotIds {
    int last = 0;
};

struct Robot {
    double leavesAt = 0;
};

struct Crew {
    // Only compared with the table's present host, never followed, so it may outlast the client it
    // points to.
    Link* host = nullptr;  ///< as the clients last heard
    double nextArrival = 0;
};

std::string MakeUpName(Backend& backend) {
    const std::vector<TsvRow>& words = backend.catalogue.Rows("ct_user_name");
    std::string name;
    for (const char* column : {"random1", "random2", "random3"}) {
        const std::string& word = words.at(backend.random.Range(0, static_cast<int>(words.size()))).Text(column);
        // A "0" in the table stands for no word, so a name may have fewer than three parts. Each
        // part comes from a row of its own.
        if (word != "0") name += word;
    }
    return name;
}

std::shared_ptr<Player> MakeUpPlayer(Table& table) {
    Backend& backend = table.backend;
    RandomStream& random = backend.random;
    const std::vector<int> skins = backend.catalogue.Ids("ct_paotai");
    auto player = std::make_shared<Player>();
    // The remainder is taken before the base is added, so ids stay within 100,000,000 values from
    // kFirstRobotId and then come round again.
    player->id = kFirstRobotId + ++backend.State<RobotIds>().last % kRobotIds;
    player->name = MakeUpName(backend);
    player->level = kLevel.Draw(random);
    player->vip = kVip.Draw(random);
    player->skin = skins.at(random.Range(0, static_cast<int>(skins.size())));
    player->weapon = std::min(table.LeastWeapon() + kWeaponsAboveLeast.Draw(random), table.room.Int("Max_LVL"));
    // The purse is measured in shots of the robot's best weapon: at a multiple of 100 it holds
    // 80,000 to 400,000 gold.
    player->Give(
        {{kGold, backend.catalogue.Multiple(player->weapon) * kShotsInPurse.Draw(random)}, {kLockItem, kLocksInPurse}});
    return player;
}

void IntroduceRobots(Table& table) {
    Json robots = Json::Array();
    for (const Seat* seat : table.Seats()) {
        if (seat->IsRobot()) robots.Push(Json::Object({{"robot_id", seat->player->id}, {"seat_id", seat->number}}));
    }
    // Noted before the early return, or KeepCrew would see a changed host and come back here on
    // every tick.
    table.State<Crew>().host = table.Host();
    // A timed step may have taken the last client away; the table goes at the end of this tick.
    if (robots.Size() == 0 || !table.Host()) return;
    table.Broadcast(
        "game",
        Json::Object({{"action", "send_robot_info"}, {"userId", table.Host()->player->id}, {"robot_info", robots}}));
}

// A client listens for robots only once its battle view is up, so every turn introduces them again.
void TakeTurn(Seat& robot) {
    Table& table = robot.table;
    RandomStream& random = table.backend.random;
    const bool isBroke = robot.player->Count(kGold) < table.backend.catalogue.Multiple(robot.weapon);
    // Leaving returns before the next turn is scheduled, which ends the robot's chain of turns.
    if (isBroke || ServerTime() >= robot.State<Robot>().leavesAt) return table.Vacate(robot);

    const int burst = kBurst.Draw(random);
    // The next turn waits for the burst and then the pause: 12 and 3 bring it 15 seconds from now.
    robot.After(burst + kPause.Draw(random), &TakeTurn);
    IntroduceRobots(table);
    // One roll decides both extras, so they never fall in the same turn: 1 changes the weapon, 6
    // uses a lock if one is left, and 2 to 5 do neither.
    const int whim = kOneIn.Draw(random);
    if (whim == kOneIn.least) {
        robot.weapon = Span{table.LeastWeapon(), robot.player->weapon}.Draw(random);
        robot.Announce("gchg", Json::Object({{"gLv", robot.weapon}}));
    }
    OrderRobot(robot, "send_robot_fire_msg", Json::Object({{"fire_type", kFireAtRandom}, {"fire_interval", burst}}));
    if (whim == kOneIn.most && robot.player->Count(kLockItem) > 0) UseLock(robot);
    OnRobotTurn::Run(robot);
}

/// The number of an empty seat when the table may have another robot, else 0.
int SeatForRobot(const Table& table) {
    if (table.unionId) return 0;  // a union room is the members' own
    // Seats without a client count as robots: three taken seats and one client make two robots.
    const int robots = static_cast<int>(table.Seats().size() - table.Clients().size());
    for (int number = 1; number <= kSeats && robots < table.backend.rules.mostRobots; ++number) {
        if (!table.SeatAt(number)) return number;
    }
    return 0;
}

void SeatRobot(Table& table, int number) {
    Seat& robot = table.Sit(number, MakeUpPlayer(table), nullptr);
    // Must be set before the first turn, since the default of 0 would send the robot away at once.
    robot.State<Robot>().leavesAt = ServerTime() + kStay.Draw(table.backend.random);
    robot.After(kFirstPause.Draw(table.backend.random), &TakeTurn);
}

void FillTable(Table& table) {
    while (const int number = SeatForRobot(table)) SeatRobot(table, number);
    // Recorded so that KeepCrew introduces the robots again only when the host changes; until then
    // their own turns do it.
    table.State<Crew>().host = table.Host();
}

void NoteVacancy(Seat& seat) {
    if (seat.IsRobot()) OrderRobot(seat, "send_robot_stop_msg");
    // Anyone's leaving, player or robot, draws the wait anew, so a seat stays empty for at least 5
    // seconds even if an arrival was nearly due.
    seat.table.State<Crew>().nextArrival = ServerTime() + kVacancy.Draw(seat.table.backend.random);
}

void KeepCrew(Table& table) {
    Crew& crew = table.State<Crew>();
    if (crew.host != table.Host()) IntroduceRobots(table);
    if (ServerTime() < crew.nextArrival) return;
    // Drawn anew whether or not a seat is found, so at most one robot arrives per wait, and a full
    // table is looked at again only after 5 to 15 seconds.
    crew.nextArrival = ServerTime() + kVacancy.Draw(table.backend.random);
    if (const int number = SeatForRobot(table)) SeatRobot(table, number);
}

const OnTableOpened kFill{&FillTable};
const OnLeaving kVacated{&NoteVacancy};
const OnTableTick kKeepCrew{&KeepCrew};

}  // namespace

void OrderRobot(const Seat& robot, std::string_view action, Json details) {
    robot.Announce("game", details.Set("action", action));
}

}  // namespace reef::standin
