// Lock, fury, freeze and summon.

#include "standin/table/skills.h"

#include <cmath>

#include "standin/hall/equipment.h"
#include "standin/table/schedule.h"

namespace reef::standin {
namespace {

// The keys of kSteps repeat these ids as text, so an id changed here must be changed there too.
constexpr int kLock = 5101, kFreeze = 5102, kFury = 5104;
// An item id: Aim asks only whether the player has one, not whether the wing is at work.
constexpr int kAutoLockWing = 3903;
constexpr int kWingBonusSeconds = 3;
constexpr int kStrongFuryVip = 5;
constexpr double kCoolDownSlack = 0.5;  // the client counts on a clock of its own

struct Skills {
    // By skill id, the server time from which it may be used again. A skill not used yet reads as
    // 0 and is therefore ready.
    std::map<int, double> readyAt;
    /// Holds the skills that are running.
    std::map<int, double> endsAt;
};

// The table's state, shared by its seats: whoever freezes the sea lengthens the same stretch, and
// Melt sets it back to 0.
struct Ice {
    int seconds = 0;  ///< from the first of the freezes that overlap
};

// Goes to the seat's controller alone. The reason is 1 here and 0 in the announcement of a use
// that succeeded.
void Refuse(const Seat& seat, std::string_view reply, int skill, std::string_view textKey) {
    seat.Reply(reply, Json::Object({{"reason", 1}, {"skillId", skill}, {"msg_key", textKey}}));
}

/// The skills that follow a fish, by the word that their replies begin with.
const std::map<int, std::string> kAimedSkills{{kLock, "focus"}, {kFury, "storm"}};

// Goes by the entry and not by the clock: a skill whose end has passed still runs until a tick of
// the table carries out its release.
bool IsRunning(Seat& seat, int skill) { return seat.State<Skills>().endsAt.contains(skill); }

int Duration(const Seat& seat, int skill) {
    const int bonus = WingAtWork(*seat.player, kLongSkillsWing) ? kWingBonusSeconds : 0;
    return seat.table.backend.catalogue.Row("ct_skill", skill).Int("duration") + bonus;
}

// A price of 0 means that diamonds cannot buy the skill, not that it is free. Without diamonds,
// the first item whose "skill_id" is this skill decides: one of it is taken or the use fails, with
// no falling back on diamonds.
bool PayForSkill(const Seat& seat, const TsvRow& skill, bool withDiamonds) {
    if (withDiamonds) return skill.Int("cost") > 0 && seat.player->Pay({{kDiamonds, skill.Int("cost")}});
    for (const TsvRow& item : seat.table.backend.catalogue.Rows("ct_item")) {
        if (item.Text("skill_id") == skill.Key()) return seat.player->Pay({{item.IntKey(), 1}});
    }
    return false;
}

void UseAimed(Seat& seat, const Json& params) {
    const int skill = params.Int("skillId");
    if (!UseSkill(seat, params, kAimedSkills.at(skill) + "_use")) return;
    // The end doubles as the mark of this use. Used at 100 for 20 seconds and again at 110, the
    // skill ends at 130: the step due at 120 finds 130 instead of its own 120 and leaves the skill
    // running.
    const double end = seat.State<Skills>().endsAt[skill] = ServerTime() + Duration(seat, skill);
    seat.After(Duration(seat, skill), [=](Seat& user) {
        auto& endsAt = user.State<Skills>().endsAt;
        if (endsAt.at(skill) != end) return;  // it has been used again
        endsAt.erase(skill);
        user.Announce(kAimedSkills.at(skill) + "_release");
    });
}

/// An aim that crossed the release on the wire is dropped: it would leave the cannon locked for good.
void Aim(Seat& seat, const Json& params) {
    // Fury goes before lock, so with both running the aim is announced as "storm_fish". With
    // neither, the wing alone allows a "focus_fish".
    const bool inFury = IsRunning(seat, kFury);
    if (!inFury && !IsRunning(seat, kLock) && seat.player->Count(kAutoLockWing) == 0) return;
    seat.Announce(kAimedSkills.at(inFury ? kFury : kLock) + "_fish", Json::Object({{"fId", params.Int("fId")}}));
}

void Freeze(Seat& seat, const Json& params) {
    // Payment comes first, so a refused freeze leaves the sea and its seconds alone.
    if (!UseSkill(seat, params, "skill_freeze", Json::Object({{"frozenTime", ServerTime()}}))) return;
    Table& table = seat.table;
    table.sea.Freeze();
    // Seconds count from the start of the ice, so the time already frozen is added. With a
    // duration of 10, a second freeze 6 seconds in makes 6 + 10 = 16. The maximum keeps a shorter
    // freeze from cutting a longer one.
    const int frozenFor = static_cast<int>(std::lround(ServerTime() - table.sea.FrozenSince()));
    int& seconds = table.State<Ice>().seconds;
    seconds = std::max(seconds, frozenFor + Duration(seat, kFreeze));
}

void Melt(Table& table) {
    if (table.sea.FrozenSince() == 0) return;
    // Worked out before the thaw, which clears the seconds so that the next freeze does not
    // inherit them. Clients are told this planned end, not the slightly later time of the tick.
    const double end = table.sea.FrozenSince() + table.State<Ice>().seconds;
    if (ServerTime() < end) return;
    table.sea.Thaw(std::exchange(table.State<Ice>().seconds, 0));
    table.Broadcast("freeze_release", Json::Object({{"releaseTime", end}}));
}

// The seconds are the whole length of the freeze, not what is left of it.
void DescribeIce(Seat& seat, Json& snapshot) {
    snapshot.Set("frozen", seat.table.sea.FrozenSince() > 0).Set("frozenSeconds", seat.table.State<Ice>().seconds);
}

void Summon(Seat& seat, const Json& params) {
    // Freezes can be chained, and the summons in a frozen sea would otherwise pile up without end. Waiting helps.
    if (seat.table.sea.IsFull()) return Refuse(seat, "magicLamp", params.Int("skillId"), "string_refused_cooling");
    // Chosen before the payment because the announcement names the group, but spawned only once
    // the use has succeeded. The check for a full sea stands before both, so that refusal costs
    // nothing and starts no cool-down.
    const FishTrack& track = AnyTrack(seat.table.backend, "summon_");
    if (UseSkill(seat, params, "magicLamp", Json::Object({{"groupId", track.name}}))) Spawn(seat.table, track);
}

/// The snapshot has no place for these.
void TellRunningSkills(Seat& newcomer) {
    // Replays the "_use" messages to the newcomer's client only. Just UseAimed writes to endsAt,
    // so each skill found there has its word in kAimedSkills.
    for (Seat* seat : newcomer.table.Seats()) {
        for (const auto& [skill, end] : seat->State<Skills>().endsAt)
            newcomer.link->Send(kAimedSkills.at(skill) + "_use", Json::Object({{"seatId", seat->number}}));
    }
}

void ServeStep(Seat& seat, const Json& params) {
    const std::string step = params.String("subAction");
    // A step registered for the one skill wins over one for any skill. For 5101 and "fish",
    // "5101/fish" is tried first, then "fish", which is Aim.
    const SeatHandler* handler = SkillStep::Find(fmt::format("{}/{}", params.Int("skillId"), step));
    if (!handler) handler = SkillStep::Find(step);
    if (!handler) Fail("the skill {} has no step {}", params.Int("skillId"), Json(step).Dump());
    (*handler)(seat, params);
}

const SeatRequest kSkill{"skill", &ServeStep, ActsFor::AlsoRobots};
const SkillStep kSteps[] = {
    {"5101/use", &UseAimed}, {"5102/use", &Freeze}, {"5103/use", &Summon}, {"5104/use", &UseAimed}, {"fish", &Aim}};
const OnTableTick kMelt{&Melt};
const OnSnapshot kIce{&DescribeIce};
const OnSeated kRunningSkills{&TellRunningSkills};

}  // namespace

bool UseSkill(Seat& seat, const Json& params, std::string_view reply, Json result) {
    const TsvRow& skill = seat.table.backend.catalogue.Row("ct_skill", params.Int("skillId"));
    const bool withDiamonds = params.Bool("useDmd");
    const auto refuse = [&](std::string_view textKey) {
        Refuse(seat, reply, skill.IntKey(), textKey);
        return false;
    };
    // A reference into the map, so the assignment after the payment updates the stored time. The
    // cool-down is checked before paying: a use that comes too early takes nothing.
    double& readyAt = seat.State<Skills>().readyAt[skill.IntKey()];
    if (ServerTime() < readyAt) return refuse("string_refused_cooling");
    if (!PayForSkill(seat, skill, withDiamonds))
        return refuse(withDiamonds ? "string_refused_diamonds" : "string_refused_item");
    // With a cool-down of 10, a use at 100 makes the skill ready at 109.5.
    readyAt = ServerTime() + skill.Float("cool_down") - kCoolDownSlack;
    seat.Announce(reply, result.Set("reason", 0).Set("skillId", skill.IntKey()).Set("useDmd", withDiamonds));
    // UseAimed and Freeze record their effect only after this returns, so a hook does not yet see
    // the new use as running.
    OnSkillUsed::Run(seat, skill.IntKey());
    return true;
}

// Takes the same path as a request, so it too is subject to the cool-down and the payment, and may
// end in a refusal.
void UseLock(Seat& seat) { UseAimed(seat, Json::Object({{"skillId", kLock}})); }

int ShotsPerBullet(Seat& seat) {
    if (!IsRunning(seat, kFury)) return 1;
    // Fury alone gives 1 + 1 = 2 shots. A vip of 5 without the wing gives 1 + 1 + 1 = 3.
    const int furyLevel = 1 + (seat.player->vip >= kStrongFuryVip) + WingAtWork(*seat.player, kStrongFuryWing);
    return furyLevel + 1;
}

}  // namespace reef::standin
