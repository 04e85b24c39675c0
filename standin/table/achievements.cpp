// What play adds to the achievements' counts: catches, shots, skills and sittings. Robots have none.

#include "standin/hall/achievements.h"

#include "standin/table/arena.h"
#include "standin/table/catching.h"
#include "standin/table/skills.h"

namespace reef::standin {
namespace {

void Count(const Seat& seat, const Tally& added) {
    if (seat.link && seat.link->player == seat.player) CountForAchievements(*seat.link, added);
}

void CountCatch(const Catch& caught) {
    const auto gold = caught.reward.find(kGold);
    // A match's catch scores points and pays no gold, so it wins none.
    const bool paid = gold != caught.reward.end() && !Arena::IsArena(caught.seat.table);
    Count(caught.seat, {{"catch", 1},
                        {fmt::format("catch_type:{}", static_cast<int>(caught.fish.kind->type)), 1},
                        {fmt::format("catch_kind:{}", caught.fish.kind->id), 1},
                        {"gold_won", paid ? gold->second : 0}});
}

void CountShot(Seat& seat, int64_t /*cost*/) { Count(seat, {{"shots", 1}}); }

void CountSkill(Seat& seat, int skillId) { Count(seat, {{fmt::format("skill:{}", skillId), 1}}); }

void CountSitting(Seat& seat) { Count(seat, {{"sit", 1}, {fmt::format("sit:{}", seat.table.RoomId()), 1}}); }

const OnFishTaken kCatches{&CountCatch};
const OnShotFired kShots{&CountShot};
const OnSkillUsed kSkills{&CountSkill};
const OnSeated kSittings{&CountSitting};

}  // namespace
}  // namespace reef::standin
