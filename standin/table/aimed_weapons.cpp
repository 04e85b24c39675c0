// Lasers and nuclear bombs. Each holds a number of shots of its own multiple, which it spends on the fish that its
// owner reports.

#include "standin/table/aimed_weapons.h"

#include <algorithm>
#include <cmath>

#include "standin/table/catching.h"
#include "standin/table/robots.h"
#include "standin/table/skills.h"

namespace reef::standin {
namespace {

constexpr int kFirstLaser = 5106, kBomb = 5110, kSuperBomb = 5111;
constexpr double kLaserShots = 160, kBombShots = 200;
// A touch of the beam spends that share of the fish's worth, up to a limit that leaves some for the other fish.
constexpr double kShareOfWorthPerTouch = 0.6, kMostShotsPerTouch = 12;
constexpr double kBeamSeconds = 6;
constexpr double kPatience = 8;  // with a report that is due: its client may be gone
constexpr int kTurnsPerRobotWeapon = 25;
constexpr int kRobotSkills[] = {5106, 5106, 5107, 5108, kBomb};

/// The weapon that a seat has taken up, if `skill` is not 0.
struct Held {
    int skill = 0;
    Goods price;
    bool isFired = false;
    double shotsLeft = 0;
    int64_t win = 0;
    int serial = 0;  ///< tells it from the seat's later ones
};

bool IsLaser(int skill) { return skill >= kFirstLaser && skill < kBomb; }

std::string ReplyKey(int skill, std::string_view step) {
    return fmt::format("{}_{}", IsLaser(skill) ? "laser" : skill == kSuperBomb ? "supper_nbomb" : "nbomb", step);
}

int WeaponOf(const Catalogue& catalogue, int skill) { return catalogue.Row("ct_skill", skill).Int("used_weapon"); }

double ShotsOf(int skill) { return IsLaser(skill) ? kLaserShots : kBombShots; }

int ItemOf(const Catalogue& catalogue, int skill) {
    for (const TsvRow& item : catalogue.Rows("ct_item")) {
        if (item.Text("skill_id") == std::to_string(skill)) return item.IntKey();
    }
    Fail("the skill {} has no item", skill);
}

/// The weapon, if the request is about it and it is at that stage.
Held* HeldFor(Seat& seat, const Json& params, bool fired) {
    Held& held = seat.State<Held>();
    return held.skill != 0 && held.skill == params.Int("skillId") && held.isFired == fired ? &held : nullptr;
}

void Finish(Seat& seat, Json result = Json::Object()) {
    Held& held = seat.State<Held>();
    const int skill = std::exchange(held.skill, 0);
    seat.Announce(ReplyKey(skill, IsLaser(skill) ? "release" : "explode"), result.Set("win", held.win));
}

/// Unless it has been fired or has ended in the meantime.
void FinishAfter(Seat& seat, double seconds) {
    seat.After(seconds, [then = seat.State<Held>()](Seat& owner) {
        const Held& now = owner.State<Held>();
        if (now.skill != 0 && now.serial == then.serial && now.isFired == then.isFired) Finish(owner);
    });
}

void TakeUp(Seat& seat, const Json& params) {
    const int skill = params.Int("skillId");
    Held& held = seat.State<Held>();
    if (held.skill != 0)
        return seat.Reply(ReplyKey(skill, "use"), Json::Object({{"reason", 1}, {"msg_key", "string_refused_armed"}}));
    if (!UseSkill(seat, params, ReplyKey(skill, "use"))) return;

    const Catalogue& catalogue = seat.table.backend.catalogue;
    const Goods price = params.Bool("useDmd") ? Goods{{kDiamonds, catalogue.Row("ct_skill", skill).Int("cost")}}
                                              : Goods{{ItemOf(catalogue, skill), 1}};
    held = {.skill = skill, .price = price, .shotsLeft = ShotsOf(skill), .serial = held.serial + 1};
}

void Shoot(Seat& seat, const Json& params) {
    Held* held = HeldFor(seat, params, false);
    if (!held) return;
    const std::vector<Json> loc = params.At("loc").Elements();
    const Json aim =
        Json::Array({std::clamp(loc.at(0).AsDouble(), -1., 1.), std::clamp(loc.at(1).AsDouble(), -1., 1.)});
    held->isFired = true;
    seat.Announce(ReplyKey(held->skill, "shot"), Json::Object({{"loc", aim}}));
    FinishAfter(seat, IsLaser(held->skill) ? kBeamSeconds : kPatience);
}

/// The gold won, or 0 when the fish gets away.
int64_t Strike(Seat& seat, Held& held, const Fish& fish, double shots) {
    held.shotsLeft -= shots;
    if (!RollCatch(seat, fish, shots)) return 0;
    const Catch caught = TakeFish(seat, fish, WeaponOf(seat.table.backend.catalogue, held.skill));
    seat.player->Give(caught.reward);
    held.win += caught.reward.at(kGold);
    return caught.reward.at(kGold);
}

/// A report that crossed the release on the wire names the skill 0, and is dropped.
void Penetrate(Seat& seat, const Json& params) {
    Held* held = HeldFor(seat, params, true);
    const std::optional<Fish> fish = seat.table.sea.Find(params.Int("fId"));
    if (!held || !IsLaser(held->skill) || held->shotsLeft <= 0) return;
    if (!fish || fish->kind->type > FishClass::Golden) return;
    const double shots =
        std::min({held->shotsLeft, fish->kind->MeanWorth() * kShareOfWorthPerTouch, kMostShotsPerTouch});
    const int64_t gold = Strike(seat, *held, *fish, shots);
    if (gold == 0) return;
    seat.Announce("laser_penetrate",
                  Json::Object({{"isCatched", true}, {"fId", fish->id}, {"gain", Json::Object({{"chip", gold}})}}));
}

/// Every fish in the blast has the same chance.
void Explode(Seat& seat, const Json& params) {
    Held* held = HeldFor(seat, params, true);
    if (!held) return;
    std::map<int, Fish> struck;
    double worth = 0;
    for (const Json& id : params.At("catched").Elements()) {
        const std::optional<Fish> fish = seat.table.sea.Find(id.AsInt());
        if (fish && fish->kind->type <= FishClass::Medium && struck.emplace(fish->id, *fish).second)
            worth += fish->kind->MeanWorth();
    }
    Json caught = Json::Object();
    for (const auto& [id, fish] : struck) {
        if (const int64_t gold = Strike(seat, *held, fish, kBombShots * fish.kind->MeanWorth() / worth))
            caught.Set(std::to_string(id), gold);
    }
    Finish(seat, Json::Object({{"catched", caught}}));
}

/// A weapon that has not had its turn goes back to its owner, whose client is told what came back. The clients end its
/// effect when they hear of the leaving.
void GiveBack(Seat& seat) {
    const Held& held = seat.State<Held>();
    if (held.skill == 0 || held.shotsLeft != ShotsOf(held.skill)) return;
    seat.player->Give(held.price);
    // Only the owner's own link: a robot's host would count the return as its own.
    if (!seat.link) return;
    for (const auto& [item, count] : held.price) {
        seat.link->Send("skill_return",
                        Json::Object({{"skillId", held.skill},
                                      {"gain", Json::Object({{"itemId", item + kWireItemOffset}, {"count", count}})}}));
    }
}

/// The snapshot has no place for these. One that has been fired is all but over.
void TellHeldWeapons(Seat& newcomer) {
    for (Seat* seat : newcomer.table.Seats()) {
        const Held& held = seat->State<Held>();
        if (held.skill == 0 || held.isFired) continue;
        newcomer.link->Send(ReplyKey(held.skill, "use"),
                            Json::Object({{"seatId", seat->number}, {"skillId", held.skill}}));
    }
}

void TemptRobot(Seat& robot) {
    Backend& backend = robot.table.backend;
    if (backend.rules.schedule != HouseRules::Schedule::All || backend.random.Range(0, kTurnsPerRobotWeapon) != 0)
        return;
    ArmRobot(robot, kRobotSkills[backend.random.Range(0, static_cast<int>(std::size(kRobotSkills)))]);
}

const SkillStep kSteps[] = {{"5106/use", &TakeUp},     {"5107/use", &TakeUp},     {"5108/use", &TakeUp},
                            {"5109/use", &TakeUp},     {"5110/use", &TakeUp},     {"5111/use", &TakeUp},
                            {"shot", &Shoot},          {"penetrate", &Penetrate}, {"5110/explode", &Explode},
                            {"5111/explode", &Explode}};
const OnLeaving kGiveBack{&GiveBack};
const OnSeated kHeldWeapons{&TellHeldWeapons};
const OnRobotTurn kTempt{&TemptRobot};

}  // namespace

int64_t AimedWeaponWorth(const Catalogue& catalogue, int item) {
    const int skill = catalogue.Row("ct_item", item).Int("skill_id");
    return catalogue.Multiple(WeaponOf(catalogue, skill)) * static_cast<int64_t>(ShotsOf(skill));
}

void ArmRobot(Seat& robot, int skill) {
    if (robot.State<Held>().skill != 0) return;
    robot.player->Give({{ItemOf(robot.table.backend.catalogue, skill), 1}});
    TakeUp(robot, Json::Object({{"skillId", skill}}));
    if (robot.State<Held>().skill == 0) return;
    OrderRobot(robot, "send_robot_stop_msg");
    robot.After(1, [skill](Seat& armed) {
        OrderRobot(armed, "send_robot_skill_msg", Json::Object({{"skill_type", skill}}));
    });
    FinishAfter(robot, kPatience);
}

}  // namespace reef::standin
