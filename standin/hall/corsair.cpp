// The treasure map: six missions over a sea of 35 nodes, five rows of seven, that the ship sails in a spiral from the
// top left corner to the destination in the middle. Each move costs a compass; a teleport carries the ship on for
// free. The player's progress is kept in the notes under "corsair".

#include "standin/hall/corsair.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/base/settings.h"
#include "engine/text/date_time.h"
#include "standin/hall/activities.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

// Answers the client's map requests from a Voyage, which reads the player's note when it is built
// and writes it back when it is destroyed. The ship's place is kept as a step along the route, and
// kSpiral turns that step into the node number that the client is sent. Move makes a move and
// SendMission describes the map; both finish with SendDaily, which builds a Voyage of its own, so
// theirs must be gone by then. The compasses that Move spends in a day are what ClaimDaily checks
// before it pays the daily treasure.
constexpr int kColumns = 7, kNodes = 35, kMissions = 6;
/// The spiral of seven by five ends beside the middle, so the route stops one step short, on the island.
constexpr int kLastStep = kNodes - 2;
constexpr int kLongestMove = 3;
// The values serve twice: as indices into kNodeRewards and as the cells of the map sent to the
// client. Reordering them changes both what a node pays and what the client is told lies there.
enum Code { kSea = 1, kGoldSmall, kGoldMiddle, kGoldBig, kPirate, kCompassNode, kTeleport, kDestination, kItem };
enum MoveType { kNormal = 1, kTransmit = 3 };

/// What lies on each step of the spiral; the other steps are open sea. The destination ends it.
const std::map<int, Code> kRoute{{2, kGoldSmall},          {4, kCompassNode},  {8, kPirate},      {10, kTeleport},
                                 {12, kGoldMiddle},        {15, kItem},        {18, kGoldSmall},  {20, kGoldBig},
                                 {22, kTeleport},          {24, kCompassNode}, {26, kGoldMiddle}, {29, kGoldBig},
                                 {kLastStep, kDestination}};
/// Where a teleport's step carries the ship, further along the spiral and never onto another teleport.
const std::map<int, int> kTeleportTo{{10, 14}, {22, 27}};

// Indexed by Code, which begins at 1, so the first entry only fills slot 0. The destination's slot
// is empty because Move pays it from kMissionPrizes, by mission.
const std::array<Goods, 10> kNodeRewards{
    Goods{},         Goods{}, {{kGold, 3000}}, {{kGold, 8000}}, {{kGold, 20000}}, {{kGold, 30000}, {kDiamonds, 20}},
    {{kCompass, 2}}, Goods{}, Goods{},         {{3104, 2}}};
const std::array<int, kMissions> kMissionPrizes{50000, 60000, 80000, 100000, 120000, 200000};
constexpr int kPirateBlood = 10000, kHuntSeconds = 600;

constexpr int kDailyCompasses = 10;
const Goods kDailyTreasure{{kGold, 50000}};
constexpr int kActivityDays = 14;

/// The nodes in the order that the ship visits them: round the rim clockwise, and inwards.
std::array<int, kNodes> Spiral() {
    std::array<int, kNodes> order{};
    // The four bounds frame the part not yet visited and close in by one after each round. The rim
    // takes steps 0 to 19, the next ring 20 to 31, and the single row left over 32 to 34. Step 33
    // is thus node 17, in row 2 and column 3, the centre of the sea.
    int top = 0, bottom = kNodes / kColumns - 1, left = 0, right = kColumns - 1, n = 0;
    while (n < kNodes) {
        for (int c = left; c <= right && n < kNodes; ++c) order[n++] = top * kColumns + c;
        for (int r = top + 1; r <= bottom && n < kNodes; ++r) order[n++] = r * kColumns + right;
        // When one row is left, top equals bottom and this test keeps the walk from going back
        // over it; the left < right test below does the same for a single column.
        for (int c = right - 1; c >= left && top < bottom && n < kNodes; --c) order[n++] = bottom * kColumns + c;
        for (int r = bottom - 1; r > top && left < right && n < kNodes; --r) order[n++] = r * kColumns + left;
        ++top, --bottom, ++left, --right;
    }
    return order;
}
const std::array<int, kNodes> kSpiral = Spiral();

Code CodeAt(int step) {
    const auto found = kRoute.find(step);
    return found == kRoute.end() ? kSea : found->second;
}

Json Wire(const Goods& goods) {
    Json list = Json::Array();
    for (const auto& [item, count] : goods) list.Push(Json::Object({{"name", WireName(item)}, {"count", count}}));
    return list;
}

// Holds a copy of the note for as long as it lives. Changes reach the player's notes only in the
// destructor, which also covers early returns; of two alive at once, the one destroyed last would
// overwrite the other's changes. A const Voyage writes too, so a new start or a new day is kept
// even by a request that only reads.
class Voyage {
public:
    explicit Voyage(Player& player) : player(player), state(player.notes.Get("corsair")) {
        // The activity's days run from this moment for each player, not from a shared calendar
        // date.
        if (!state.IsObject()) state = Json::Object({{"start", static_cast<int64_t>(ServerTime())}, {"mission", 1}});
        const std::string today = DateTime::Now().Format("yyyyMMdd");
        // A new day clears only the compass count and the claim; the mission, step, gain and start
        // carry over.
        if (state.String("day") != today) state.Set("day", today).Set("spent", 0).Set("claimed", false);
    }
    ~Voyage() { player.notes.Set("corsair", state); }

    int Mission() const { return state.Int("mission", 1); }
    int Step() const { return state.Int("step"); }
    int Node() const { return kSpiral[Step()]; }
    int64_t TotalGain() const { return state.Long("gain"); }
    int Spent() const { return state.Int("spent"); }
    bool Claimed() const { return state.Bool("claimed"); }
    // Zero or negative once the activity has run out: Move then refuses, while SendMission shows
    // 0.
    int LeftSeconds() const {
        return static_cast<int>(state.Long("start") + int64_t{kActivityDays} * kSecondsPerDay - ServerTime());
    }

    void SailTo(int step) { state.Set("step", step); }
    void Gain(int64_t gold) { state.Set("gain", TotalGain() + gold); }
    void Spend() { state.Set("spent", Spent() + 1); }
    void Claim() { state.Set("claimed", true); }
    // Keeps the mission within 1 to 6, which the index into kMissionPrizes relies on: 2 gives 3,
    // and 6 gives 6 % 6 + 1 = 1.
    void NextMission() { state.Set("mission", Mission() % kMissions + 1).Set("step", 0); }

private:
    Player& player;
    Json state;
};

// Describes a hunt that has just begun, with no damage done. The kill rewards listed here are the
// same entry of kNodeRewards that Move grants on landing, so nothing is paid by this function.
Json Pirate() {
    const Goods& kill = kNodeRewards[kPirate];
    return Json::Object({{"isOver", false},
                         {"totalBlood", kPirateBlood},
                         {"hurt", 0},
                         {"startTs", static_cast<int64_t>(ServerTime())},
                         {"leftSeconds", kHuntSeconds},
                         {"hitTimes", 0},
                         {"type", 1},
                         {"round", 1},
                         {"killRewards", Wire(kill)}});
}

void SendDaily(Link& link) {
    const Voyage voyage(*link.player);
    // Spent goes on rising after the goal is met, so the count sent is capped: after 13 compasses
    // the client still sees 10 of 10.
    link.Send("game", "notify_pirate_daily_reward",
              Json::Object({{"res", Json::Object({{"totalCount", kDailyCompasses},
                                                  {"dayUseCount", std::min(voyage.Spent(), kDailyCompasses)},
                                                  {"recvFlag", voyage.Claimed()},
                                                  {"dayLeftSeconds", SecondsToMidnight()},
                                                  {"rewards", Wire(kDailyTreasure)}})}}));
}

void SendMission(Link& link, const Json&) {
    {
        const Voyage voyage(*link.player);
        Json nodes = Json::Array(), prizes = Json::Array();
        // Filled by node, since the client's map runs row by row, while the loop below goes by
        // step.
        std::array<int, kNodes> codes{};
        // What lies behind the ship has been taken or passed by: the route goes one way.
        for (int step = 0; step < kNodes; ++step) codes[kSpiral[step]] = step < voyage.Step() ? kSea : CodeAt(step);
        for (const int code : codes) nodes.Push(code);
        for (const int prize : kMissionPrizes) prizes.Push(prize);
        Json res = Json::Object({{"map", nodes},
                                 {"level", 1},
                                 {"mission", voyage.Mission()},
                                 {"pos", voyage.Node()},
                                 {"score", 0},
                                 {"totalChip", voyage.TotalGain()},
                                 {"leftSeconds", std::max(0, voyage.LeftSeconds())},
                                 {"chips", prizes}});
        if (CodeAt(voyage.Step()) == kPirate) res.Set("pirate", Pirate());
        link.Send("game", "get_pirate_mission", Json::Object({{"res", res}}));
    }
    SendDaily(link);
}

const Setting kForcedRolls{"standin.corsair_rolls", "",
                           "How far the treasure map's moves go in turn, such as \"2,1\"; empty for chance"};

/// The next step of a move: up to three nodes on, but round no corner of the spiral.
int MoveEnd(int from, int roll) {
    const auto rowOf = [](int step) { return kSpiral[step] / kColumns; };
    const auto columnOf = [](int step) { return kSpiral[step] % kColumns; };
    int to = from;
    while (to - from < roll && to < kLastStep) {
        // Each step is compared with where the move began, not with the step before it, so the
        // whole move stays in one row or column. From step 5 with a roll of 3, step 6 shares row
        // 0, but step 7 is node 13, in row 1 and column 6, so the ship stops at the corner, step
        // 6. From there a roll of 3 goes down column 6 to step 9.
        const bool straight = (rowOf(to + 1) == rowOf(from)) || (columnOf(to + 1) == columnOf(from));
        if (!straight) break;
        ++to;
    }
    return to;
}

void Move(Link& link, const Json&) {
    Player& player = *link.player;
    {
        // Must end before SendDaily below, which would otherwise read the notes as they were
        // before this move's compass was counted.
        Voyage voyage(player);
        const int from = voyage.Step();
        const bool teleport = CodeAt(from) == kTeleport;
        // Reaching the destination sets the step back to 0, so the second test only catches a note
        // that already holds a step at or past the end.
        const bool refused = voyage.LeftSeconds() <= 0 || from >= kLastStep;
        // The order matters: a refused move never gets as far as Pay, and neither does a teleport,
        // so neither costs a compass.
        if (refused || (!teleport && !player.Pay({{kCompass, 1}})))
            return link.Send("game", "pirate_move", Json::Object({{"code", 1}}));
        if (!teleport) voyage.Spend();

        // A ship that lands on a teleport stays there until the next request, which takes this
        // branch and draws no roll.
        const int to =
            teleport ? kTeleportTo.at(from) : MoveEnd(from, NextRoll(link.backend, kForcedRolls, kLongestMove));
        // Only the signs of these differences are sent as the direction. The teleport from step
        // 22, node 10, to step 27, node 25, goes two rows down and one column right, which gives
        // [1, 1].
        const int rows = (kSpiral[to] / kColumns) - (kSpiral[from] / kColumns);
        const int columns = (kSpiral[to] % kColumns) - (kSpiral[from] % kColumns);
        Goods found = kNodeRewards[CodeAt(to)];
        // Read before NextMission raises the number, so the prize is that of the mission just
        // finished.
        if (CodeAt(to) == kDestination) found = {{kGold, kMissionPrizes[voyage.Mission() - 1]}};
        player.Give(found);
        voyage.Gain(found.contains(kGold) ? found.at(kGold) : 0);
        Json res = Json::Object({{"nextPos", kSpiral[to]},
                                 {"moveType", teleport ? kTransmit : kNormal},
                                 {"dir", Json::Array({(rows > 0) - (rows < 0), (columns > 0) - (columns < 0)})},
                                 {"rewards", CodeAt(to) == kDestination ? Json::Array() : Wire(found)}});
        if (CodeAt(to) == kPirate) res.Set("pirate", Pirate());
        // The response was built from `to` beforehand, so the client still sees the ship arrive on
        // the island although the kept step is already 0.
        CodeAt(to) == kDestination ? voyage.NextMission() : voyage.SailTo(to);
        link.Send("game", "pirate_move", Json::Object({{"code", 0}, {"res", res}}));
    }
    SendDaily(link);
}

void ClaimDaily(Link& link, const Json&) {
    Voyage voyage(*link.player);
    // The claim is open once ten paid moves are counted in the day, and only once; teleports don't
    // count towards it.
    if (voyage.Spent() < kDailyCompasses || voyage.Claimed())
        return link.Send("game", "get_pirate_daily_reward", Json::Object({{"code", 1}}));
    voyage.Claim();
    link.player->Give(kDailyTreasure);
    link.Send("game", "get_pirate_daily_reward",
              Json::Object({{"code", 0}, {"res", Json::Object({{"rewards", Wire(kDailyTreasure)}})}}));
}

void OpenWhileItLasts(Link& link, std::vector<std::string>& open) {
    // The temporary Voyage is destroyed at the end of the condition and so writes the note: for a
    // new player this check already starts the activity's clock.
    if (Voyage(*link.player).LeftSeconds() > 0) open.emplace_back("pirate");
}

const OnOpenActivities kOpen{&OpenWhileItLasts};
const Request kRequests[] = {
    {"game/get_pirate_mission", &SendMission},
    {"game/pirate_move", &Move},
    {"game/get_pirate_daily_reward", &ClaimDaily},
};

}  // namespace
}  // namespace reef::standin
