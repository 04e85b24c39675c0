// BattleWorld's questions about fish, its marks, and what scripts reach of it.

#include "battle/engine/battle_world.h"
#include "battle/engine/fish/fish_node.h"
#include "battle/engine/fish/fish_view.h"
#include "battle/engine/position.h"
#include "config/fish.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/skill_events.h"

namespace reef {
namespace {

// Fish of a higher type are left out of the area search in GetFishesInRangeEvenly.
constexpr int kLargestAreaFishType = 2;
constexpr float kLargestGridSide = 256;

// A square grid of points over the circle's bounding box. Radius 100 with interval 50 gives a side
// of 4 and 16 points, at offsets from -100 to 50 on each axis. An odd side of 5 would run evenly
// from -2 to 2 steps.
std::vector<Vec2> GridAround(Vec2 centre, float radius, float interval) {
    const float span = 2 * radius / interval;
    // Capped before the cast, since an interval of 0 makes span infinite and an int cannot hold
    // that. A span below 1 or not a number gives no points.
    const int side = span >= 1 ? static_cast<int>(std::min(span, kLargestGridSide)) : 0;
    std::vector<Vec2> points;
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) points.push_back(centre + Vec2(i - side / 2, j - side / 2) * interval);
    }
    return points;
}

}  // namespace

// Null for an unknown id. The lookups below build on it and answer with null, 0 or (0, 0) in that
// case.
Ref<FishNode> BattleWorld::GetFishNode(int fishId) const {
    const auto found = fishes.find(fishId);
    return found == fishes.end() ? nullptr : found->second;
}

Ref<FishView> BattleWorld::GetFishByFishId(int fishId) const {
    const Ref<FishNode> fish = GetFishNode(fishId);
    return fish ? fish->fishView : nullptr;
}

int BattleWorld::GetFishResID(int fishId) const {
    const Ref<FishNode> fish = GetFishNode(fishId);
    return fish ? fish->fishResId : 0;
}

Vec2 BattleWorld::GetFishPosUI(int fishId) const {
    const Ref<FishNode> fish = GetFishNode(fishId);
    return fish ? Position::View2UI(Position::ConvertPtView(fish->GetAnchor())) : Vec2(0);
}

int BattleWorld::GetFishAtPosition(Vec2 world) const {
    // Where fish overlap, the first hit in the order of fishSorted wins; 0 means that none was
    // hit.
    for (const Ref<FishNode>& fish : fishSorted) {
        if (fish && fish->CheckCollision(Vec3(world, 0))) return fish->fishId;
    }
    return 0;
}

std::vector<int> BattleWorld::GetFishAtLine(Vec2 a, Vec2 b, float width) const {
    std::vector<int> ids;
    for (const Ref<FishNode>& fish : fishSorted) {
        if (fish && fish->CheckCollision(a, b, width)) ids.push_back(fish->fishId);
    }
    return ids;
}

// Hands each grid point to the first fish in fishList that reaches it. A fish is listed once for
// each point it takes, so a large one can appear several times, and the result is never longer
// than the grid.
std::vector<int> BattleWorld::GetFishesInRangeEvenly(Vec2 centre, float radius, float interval) const {
    std::vector<Vec2> points = GridAround(centre, radius, interval);
    std::vector<int> ids;
    for (const Ref<FishNode>& fish : fishList) {
        const auto row = fish ? Config::GetFish(fish->fishResId) : nullptr;
        // A fish without a config row is kept; only a known type can rule it out.
        if (!fish || (row && row->fishType > kLargestAreaFishType)) continue;
        // No step in the loop head: after an erase the next point already stands at index i.
        for (size_t i = 0; i < points.size();) {
            // Half the interval bounds the squared distance as it stands.
            const bool taken = fish->CheckInRange(points[i], interval * 0.5f);
            if (taken) {
                ids.push_back(fish->fishId);
                points.erase(points.begin() + static_cast<ptrdiff_t>(i));
            }
            // Stepping on after an erase passes over one point. With A, B, C and D all in reach, a
            // fish then takes A and C and leaves B and D to later fish; without the skip it takes
            // all four.
            if (!taken || SamplingSkipsAhead()) ++i;
        }
    }
    return ids;
}

std::vector<Ref<FishNode>> BattleWorld::GetFishesInScreen() const {
    // Works on a copy, so fishList keeps its null and off-screen entries.
    std::vector<Ref<FishNode>> seen = fishList;
    std::erase_if(seen, [](const Ref<FishNode>& fish) { return !fish || !fish->IsInScreen(); });
    return seen;
}

// A nonzero fishId marks that fish alone; 0 marks the fish worth locking, except excludeFishId.
void BattleWorld::SetFishLockMark(int fishId, bool isAnim, int excludeFishId) {
    // Sent before the lookup, so listeners also hear of an id that has no fish here.
    EventCenter::Trigger(Events::SET_LOCK_MARK, {fishId});
    // Set only by the general marking without animation; marking a single fish switches it off.
    showLockMark = fishId == 0 && !isAnim;
    if (fishId != 0) {
        if (const Ref<FishNode> fish = GetFishNode(fishId)) fish->SetMark(FishMark::Lock, isAnim);
        return;
    }
    for (const Ref<FishNode>& fish : fishList) {
        if (fish && IsWorthLocking(fish->fishResId) && fish->fishId != excludeFishId) fish->SetMark(FishMark::Lock);
    }
}

void BattleWorld::MarkKinds(FishMark mark, const std::vector<int>& kinds) {
    for (const Ref<FishNode>& fish : fishList) {
        if (fish && std::find(kinds.begin(), kinds.end(), fish->fishResId) != kinds.end()) fish->SetMark(mark);
    }
}

void BattleWorld::ClearMarks(FishMark mark) {
    for (const Ref<FishNode>& fish : fishList) {
        if (fish) fish->ClearMark(mark);
    }
}

void BattleWorld::ClearFishLockMark() {
    showLockMark = false;
    ClearMarks(FishMark::Lock);
}

// The assignment yields the stored list, so one call both remembers the kinds and marks the fish
// now present.
void BattleWorld::SetMatchMark(const std::vector<int>& kinds) { MarkKinds(FishMark::Match, showMatchMark = kinds); }

void BattleWorld::ClearMatchMark() {
    showMatchMark.clear();
    ClearMarks(FishMark::Match);
}

void BattleWorld::SetTargetMark(const std::vector<int>& kinds) { MarkKinds(FishMark::Target, showTargetMark = kinds); }

// The stored kinds go along with the marks; lock and match marks on the same fish stay.
void BattleWorld::ClearTargetMark() {
    showTargetMark.clear();
    ClearMarks(FishMark::Target);
}

// The effect itself is left to the listeners; an id without a fish sends nothing.
void BattleWorld::SetFishCannonEffect(int fishId) const {
    if (GetFishNode(fishId)) EventCenter::Trigger(Events::EVT_PLAY_CANNON_EFFECT, {fishId});
}

void BattleWorld::DestroyFishCannonEffect(int fishId) const {
    if (GetFishNode(fishId)) EventCenter::Trigger(Events::EVT_DESTROY_CANNON_EFFECT, {fishId});
}

// Scripts find members by these strings, so renaming a C++ method must leave its string alone.
void BattleWorld::Describe(Members<BattleWorld>& m) {
    REEF_FIELDS(BattleWorld, fishRoot, bulletRoot, lockRoot);
    m.Property("fishCount", &BattleWorld::FishCount);
    m.Method("GetFishNode", &BattleWorld::GetFishNode);
    m.Method("GetFishByFishId", &BattleWorld::GetFishByFishId);
    m.Method("GetFishResID", &BattleWorld::GetFishResID);
    m.Method("GetFishPosUI", &BattleWorld::GetFishPosUI);
    m.Method("GetFishAtPosition", &BattleWorld::GetFishAtPosition);
    m.Method("GetFishesInRangeEvenly", &BattleWorld::GetFishesInRangeEvenly);
    m.Method("GetFishesInScreen", &BattleWorld::GetFishesInScreen);
    m.Method("SetFishLockMark", &BattleWorld::SetFishLockMark);
    m.Method("ClearFishLockMark", &BattleWorld::ClearFishLockMark);
    m.Method("FishDie", &BattleWorld::FishDie);
    // A second form under the same name, for callers that pass a reason. The plus sign turns the
    // lambda into a plain function pointer, which works only while it captures nothing.
    m.Method(
        "FishDie", +[](BattleWorld& world, int fishId, int reason) { world.FishDie(fishId, reason); });
}

REEF_EXPOSE(BattleWorld, s) { s.Property("current", &BattleWorld::Current); }

}  // namespace reef
