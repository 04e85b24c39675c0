// The weapons that fish give: drill, super bomb, hammer, palm strike and dragon plate.
//
// A weapon's gain is drawn when it is won, and on average makes up the fish's worth. The fish that it then kills are
// paid out of that gain, so neither an empty sea nor a client's hit list changes the return. The gain waits in a box,
// and is therefore paid even if the player leaves. A weapon whose client falls silent is ended by the clock.

#include <algorithm>
#include <cmath>

#include "standin/table/catching.h"
#include "standin/table/robots.h"
#include "standin/table/skills.h"

namespace reef::standin {
namespace {

enum class Sort { Drill, Bomb, Hammer, Palm, Plate };

/// The fish itself pays this part of its worth at once.
constexpr int kTenthsAtOnce = 1;
/// A gain lies between these hundredths of the rest.
constexpr int kLeastLuck = 60, kMostLuck = 140;
constexpr int kFewestStrikes = 2, kMostStrikes = 5;
constexpr double kLongestStrike = 30;

constexpr int kDrillEnergy = 60;
constexpr double kDrillSeconds = 10, kLongestAim = 40, kLongestRobotAim = 12, kLongestBallFlight = 15;
constexpr int kFinalBurst = 0;

struct PlateSlot {
    int luck, percentChance;
};
constexpr PlateSlot kPlateSlots[] = {{40, 15}, {70, 15}, {60, 15}, {80, 15}, {100, 8}, {140, 8},
                                     {120, 8}, {160, 6}, {200, 5}, {240, 4}, {450, 1}};
constexpr double kPlateSeconds = 18;  // a little less than its shortest show

struct Weapon {
    int fishId = 0;  ///< that gave it
    int cannon = 0;
    int64_t goldPerWorth = 0, gain = 0;
    int64_t spent = 0;  ///< of the gain, on the fish killed so far
    int box = 0;
    int strikesLeft = 1;  ///< a bomb's bursts, a drill's energy
    bool fired = false;
};

/// One of each sort: but for the drill's, the messages could not tell two apart.
using Weapons = std::map<Sort, Weapon>;

Weapon* Held(Seat& seat, Sort sort) {
    const auto found = seat.State<Weapons>().find(sort);
    return found == seat.State<Weapons>().end() ? nullptr : &found->second;
}

/// Runs `step` after that many seconds, if the seat still holds this same weapon.
void WhileHeld(Seat& seat, Sort sort, double seconds, void (*step)(Seat&, Weapon&)) {
    seat.After(seconds, [=, fishId = Held(seat, sort)->fishId](Seat& holder) {
        if (Weapon* weapon = Held(holder, sort); weapon && weapon->fishId == fishId) step(holder, *weapon);
    });
}

int64_t GainAt(const Catch& caught, int luck) {
    const int worth = caught.worth * (10 - kTenthsAtOnce) * luck / 1000;
    return caught.reward.at(kGold) / caught.worth * worth;
}

int AnyLuck(const Catch& caught) { return caught.seat.table.backend.random.Range(kLeastLuck, kMostLuck + 1); }

int AnyStrikes(const Catch& caught) { return caught.seat.table.backend.random.Range(kFewestStrikes, kMostStrikes + 1); }

/// Hands the weapon over, and only then tells of the catch: clients need the fish alive to make the weapon of it. Null
/// when the seat holds one already, and gets the fish's whole worth instead.
Weapon* Grant(Catch& caught, Sort sort, int64_t gain, std::string_view reply, Json details = Json::Object()) {
    Seat& seat = caught.seat;
    if (Held(seat, sort)) {
        PayCatch(caught);
        return nullptr;
    }
    int64_t& gold = caught.reward.at(kGold);
    Weapon& weapon = seat.State<Weapons>()[sort];
    weapon = {.fishId = caught.fish.id, .cannon = caught.weapon, .goldPerWorth = gold / caught.worth, .gain = gain};
    if (!seat.IsRobot()) weapon.box = PutInBox(seat, {{kGold, gain}});
    seat.Announce(reply, details.Set("fishId", weapon.fishId));
    gold = gold * kTenthsAtOnce / 10;
    PayCatch(caught);
    return &weapon;
}

void PayOut(Seat& seat, Sort sort) {
    const Weapon weapon = seat.State<Weapons>().extract(sort).mapped();
    if (seat.IsRobot() || seat.player->boxes.erase(weapon.box) > 0) seat.player->Give({{kGold, weapon.gain}});
}

/// The gold of a fish that dies, or 0: it must be alive, no larger than medium, and fit in what is `allowed` in all.
int64_t Strike(Seat& seat, Weapon& weapon, int fishId, int64_t allowed) {
    const std::optional<Fish> fish = seat.table.sea.Find(fishId);
    if (!fish || fish->kind->type > FishClass::Medium) return 0;
    if (weapon.spent + weapon.goldPerWorth * std::ranges::max(fish->kind->tiers) > allowed) return 0;
    const int64_t gold = TakeFish(seat, *fish, weapon.cannon).reward.at(kGold);
    weapon.spent += gold;
    return gold;
}

/// Strikes the request's "fIds" with one of `shares` of what is left, and begins the reply.
Json StrikeAll(Seat& seat, Weapon& weapon, const Json& params, int shares = 1) {
    const int64_t allowed = weapon.spent + (weapon.gain - weapon.spent) / shares;
    Json catches = Json::Object();
    if (params.Has("fIds")) {
        for (const Json& id : params.At("fIds").Elements()) {
            if (const int64_t gold = Strike(seat, weapon, id.AsInt(), allowed)) catches.Set(id.Dump(), gold);
        }
    }
    return Json::Object({{"wpId", weapon.cannon}, {"catchedFids", catches}});
}

Json Chip(int64_t gold) { return Json::Object({{"chip", gold}}); }

// The drill.

Weapon* NamedDrill(Seat& seat, const Json& params) {
    Weapon* drill = Held(seat, Sort::Drill);
    return drill && drill->fishId == params.Int("drill_fishId") ? drill : nullptr;
}

/// The request's "loc", kept on the table; the middle when it has none.
Json PointOf(const Json& params) {
    const auto fraction = [&](size_t axis) {
        return params.Has("loc") ? std::clamp(params.At("loc").At(axis).AsDouble(), -0.5, 0.5) : 0;
    };
    return Json::Array({fraction(0), fraction(1)});
}

void ExplodeDrill(Seat& seat, const Json& params, Weapon& drill) {
    const Json at = PointOf(params);
    seat.Announce(
        "drill_explode",
        StrikeAll(seat, drill, params).Set("drill_fishId", drill.fishId).Set("loc", at).Set("gain", drill.gain));
    PayOut(seat, Sort::Drill);
}

void ExhaustDrill(Seat& seat, Weapon& drill) {
    if (std::exchange(drill.strikesLeft, 0) == 0) return;
    seat.Announce("drill_over", Json::Object({{"drill_fishId", drill.fishId}}));
    WhileHeld(seat, Sort::Drill, kLongestBallFlight,
              [](Seat& holder, Weapon& ball) { ExplodeDrill(holder, Json::Object(), ball); });
}

void FireDrill(Seat& seat, const Json& params, Weapon& drill) {
    const Json aim = PointOf(params);
    if (std::exchange(drill.fired, true)) return;
    seat.Announce("drill_fire", Json::Object({{"reason", 0}, {"drill_fishId", drill.fishId}, {"loc", aim}}));
    WhileHeld(seat, Sort::Drill, kDrillSeconds, &ExhaustDrill);
}

// Its flight may use half of the gain, a little more with each hit, and the blast gets the rest.
void HitWithDrill(Seat& seat, const Json& params, Weapon& drill) {
    if (!drill.fired || drill.strikesLeft == 0) return;
    const int fishId = params.Int("fId"), energy = drill.strikesLeft - 1;
    const int64_t gold = Strike(seat, drill, fishId, drill.gain / 2 - drill.gain / 3 * energy / kDrillEnergy);
    seat.Announce("drill_hit", Json::Object({{"drill_fishId", drill.fishId},
                                             {"fId", fishId},
                                             {"isCatched", gold > 0 ? 1 : 0},
                                             {"leftEnergy", energy},
                                             {"wpId", drill.cannon},
                                             {"gain", Chip(gold)}}));
    if (energy == 0) return ExhaustDrill(seat, drill);
    drill.strikesLeft = energy;
}

template <void (*Step)(Seat&, const Json&, Weapon&)>
void ServeDrill(Seat& seat, const Json& params) {
    if (Weapon* drill = NamedDrill(seat, params)) Step(seat, params, *drill);
}

void GrantDrill(Catch& caught) {
    Weapon* drill = Grant(caught, Sort::Drill, GainAt(caught, AnyLuck(caught)), "drill_get");
    if (!drill) return;
    drill->strikesLeft = kDrillEnergy;
    WhileHeld(caught.seat, Sort::Drill, caught.seat.IsRobot() ? kLongestRobotAim : kLongestAim,
              [](Seat& holder, Weapon& unfired) { FireDrill(holder, Json::Object(), unfired); });
}

// The super bomb.

void RouteBomb(Seat& seat, const Json& params) {
    Weapon* bomb = Held(seat, Sort::Bomb);
    if (!bomb || std::exchange(bomb->fired, true)) return;
    Json route = Json::Array();
    for (const Json& place : params.At("locs").Elements()) {
        if (route.Size() < kMostStrikes) route.Push(place.AsInt());
    }
    seat.Announce("sbomb_locs", Json::Object({{"locs", route}}));
}

void BurstBomb(Seat& seat, const Json& params) {
    Weapon* bomb = Held(seat, Sort::Bomb);
    if (!bomb) return;
    const int place = bomb->strikesLeft > 1 ? params.Int("loc") : kFinalBurst;
    const bool isLast = place == kFinalBurst;
    Json reply = StrikeAll(seat, *bomb, params, isLast ? 1 : bomb->strikesLeft--);
    seat.Announce("sbomb_burst", reply.Set("loc", place).Set("gain", Chip(isLast ? bomb->gain : bomb->spent)));
    if (isLast) PayOut(seat, Sort::Bomb);
}

void GrantBomb(Catch& caught) {
    const int bursts = AnyStrikes(caught);
    const Json details = Json::Object({{"burstTimes", bursts}});
    Weapon* bomb = Grant(caught, Sort::Bomb, GainAt(caught, AnyLuck(caught)), "sbomb_get", details);
    if (!bomb) return;
    bomb->strikesLeft = bursts;
    WhileHeld(caught.seat, Sort::Bomb, kLongestStrike,
              [](Seat& holder, Weapon&) { BurstBomb(holder, Json::Object()); });
}

// The hammer and the palm strike once.

template <Sort kSort>
void StrikeOnce(Seat& seat, const Json& params) {
    Weapon* weapon = Held(seat, kSort);
    if (!weapon) return;
    seat.Announce(kSort == Sort::Hammer ? "drammer_fire" : "rulaishenzhang_fire",
                  StrikeAll(seat, *weapon, params).Set("gain", weapon->gain));
    PayOut(seat, kSort);
}

template <Sort kSort>
void AwaitStrike(Seat& seat) {
    WhileHeld(seat, kSort, kLongestStrike, [](Seat& holder, Weapon&) { StrikeOnce<kSort>(holder, Json::Object()); });
}

void GrantHammer(Catch& caught) {
    if (Grant(caught, Sort::Hammer, GainAt(caught, AnyLuck(caught)), "drammer_get"))
        AwaitStrike<Sort::Hammer>(caught.seat);
}

// More palms win more.
void GrantPalm(Catch& caught) {
    const int rounds = AnyStrikes(caught);
    const int luck =
        kLeastLuck + (kMostLuck - kLeastLuck) * (rounds - kFewestStrikes) / (kMostStrikes - kFewestStrikes);
    const int64_t gain = GainAt(caught, luck);
    if (Grant(caught, Sort::Palm, gain, "rulaishenzhang_get", Json::Object({{"rounds", rounds}, {"chip", gain}})))
        AwaitStrike<Sort::Palm>(caught.seat);
}

// The dragon plate.

/// A drill or a plate takes the place of the cannon.
void HoldRobotsFire(Seat& seat) {
    if (seat.IsRobot() && (Held(seat, Sort::Drill) || Held(seat, Sort::Plate))) OrderRobot(seat, "send_robot_stop_msg");
}

void GrantPlate(Catch& caught) {
    Json scores = Json::Array();
    for (const PlateSlot& slot : kPlateSlots) scores.Push(Json::Array({GainAt(caught, slot.luck)}));
    int won = 0;
    for (int draw = caught.seat.table.backend.random.Range(0, 100); draw >= kPlateSlots[won].percentChance; ++won)
        draw -= kPlateSlots[won].percentChance;

    const int64_t gain = GainAt(caught, kPlateSlots[won].luck);
    const Json details = Json::Object({{"score_list", scores}, {"choice_index", won}, {"gain", gain}});
    if (!Grant(caught, Sort::Plate, gain, "dragonplate_get", details)) return;
    HoldRobotsFire(caught.seat);
    WhileHeld(caught.seat, Sort::Plate, kPlateSeconds, [](Seat& holder, Weapon&) { PayOut(holder, Sort::Plate); });
}

const CatchRule kGivers[] = {{1401, &GrantDrill},  {1406, &GrantDrill},  {1402, &GrantBomb}, {1407, &GrantBomb},
                             {1403, &GrantHammer}, {1408, &GrantHammer}, {1409, &GrantPalm}, {1410, &GrantPlate}};
const SkillStep kSteps[] = {
    {"drill_fire", &ServeDrill<&FireDrill>},       {"drill_hit", &ServeDrill<&HitWithDrill>},
    {"drill_explode", &ServeDrill<&ExplodeDrill>}, {"sbomb_burst", &BurstBomb},
    {"drammer_fire", &StrikeOnce<Sort::Hammer>},   {"rulaishenzhang_fire", &StrikeOnce<Sort::Palm>}};
const SeatRequest kRoute{"sbomb_locs", &RouteBomb, ActsFor::AlsoRobots};
const OnRobotTurn kHoldFire{&HoldRobotsFire};

}  // namespace
}  // namespace reef::standin
