/*
 * Joins the parts of one fish: a controller that moves it, a view that shows it and colliders that
 * decide hits. Waking looks up whichever of these were not set beforehand. Init then hands a wave
 * entry to view and controller without testing either, so both must be in place by then. The hit
 * tests can succeed only between Init and Die, while the controller reports the fish on screen.
 * Movement and freezing are passed on to the controller, and hits and deaths go out as events.
 */
#include "battle/engine/fish/fish_node.h"

#include <cmath>

#include "battle/engine/fish/fish_collider.h"
#include "battle/engine/fish/fish_controller.h"
#include "battle/engine/fish/fish_view.h"
#include "battle/engine/paths/fish_manager.h"
#include "config/battle_ids.h"
#include "config/fish.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/utils/geometry.h"

namespace reef {
namespace {

constexpr float kDeathShowSeconds = 3;

}  // namespace

void FishNode::Describe(Members<FishNode>& m) {
    REEF_FIELDS(FishNode, fishResId, fishId, zDepth, controller, fishView, colliders, isAlive);
    m.Method("GetAnchor", &FishNode::GetAnchor);
    m.Method("CalcNextPosition", &FishNode::CalcNextPosition);
}

void FishNode::OnWake() {
    if (!controller) controller = GetComponent<FishController>();
    if (!fishView) fishView = Object().GetComponentInChildren<FishView>(true);
    if (colliders.empty()) colliders = Object().GetComponentsInChildren<FishCollider>(true);
}

void FishNode::Init(const FishWave& entry) {
    fishResId = fishView->fishResId = entry.fishResId;
    fishId = fishView->fishId = entry.fishId;
    fishView->pathId = entry.pathId;
    fishView->enterTime = entry.enterTime;
    fishView->frozenTime = entry.frozenTime;
    controller->Init(entry);
    isAlive = true;
}

// The depth goes on the view's object, not on the fish's own, so the position that CheckInRange
// measures from stays put. The whole local position is compared and written, which also brings a
// stray x or y back to 0.
void FishNode::SetZ(float z) {
    // Most fish keep their place in the stack when another joins it, and a move would mark their whole tree.
    if (!fishView) return;
    SceneObject& view = fishView->Object();
    if (view.LocalPosition() != Vec3(0, 0, z)) view.SetLocalPosition(Vec3(0, 0, z));
}

bool FishNode::IsInScreen() const { return controller && controller->isInScreen; }

template <class Test>
bool FishNode::AnyCollider(const Test& test) const {
    // This gate serves all three CheckCollision forms, so none of them can hit a dead or unseen
    // fish. Empty references are skipped, and a fish without colliders is never hit.
    if (!isAlive || !IsInScreen()) return false;
    for (const Ref<FishCollider>& collider : colliders) {
        if (collider && test(*collider)) return true;
    }
    return false;
}

bool FishNode::CheckCollision(Vec3 point) const {
    return AnyCollider([&](const FishCollider& collider) { return collider.CheckCollision(point); });
}

std::optional<Rect> FishNode::PointBounds() const {
    if (!isAlive || !IsInScreen()) return std::nullopt;
    std::optional<Rect> bounds;
    for (const Ref<FishCollider>& collider : colliders) {
        // A missing collider counts as -1, like one that no point can hit. The negated comparison
        // in the next line also drops a reach that is not a number, which would otherwise spoil
        // the whole box.
        const float squared = collider ? collider->SquaredReach() : -1;
        if (!(squared >= 0)) continue;
        // A little wider than the reach, so that rounding leaves out no hit.
        const float reach = std::sqrt(squared) * 1.001f + 1e-3f;
        const Vec2 at(collider->Object().Position());
        // A squared reach of 4 gives 2 * 1.001 + 0.001 = 2.003, so a collider at (10, 5) spans
        // (7.997, 2.997) to (12.003, 7.003).
        const Rect around{at - reach, at + reach};
        // The first box is taken as it is and later ones widen it. Starting from a zero rectangle
        // instead would pull the origin into every result.
        bounds = bounds ? Rect{glm::min(bounds->min, around.min), glm::max(bounds->max, around.max)} : around;
    }
    return bounds;
}

bool FishNode::CheckCollision(const Ray& orthographic, const Ray& perspective) const {
    return AnyCollider([&](const FishCollider& collider) {
        return collider.CheckCollisionRayPerspective(perspective) ||
               collider.CheckCollisionRayOrthographic(orthographic);
    });
}

bool FishNode::CheckCollision(Vec2 a, Vec2 b, float width) const {
    return AnyCollider([&](const FishCollider& collider) { return collider.CheckCollision(a, b, width); });
}

bool FishNode::CheckInRange(Vec2 point, float squaredBound) const {
    // The bound is a squared distance to the fish's own position, whatever its colliders cover.
    // For a radius of 3 pass 9; a fish exactly 3 away is out.
    return isAlive && IsInScreen() && Utils::DistanceSquared(Object().Position(), point) < squaredBound;
}

Vec2 FishNode::GetAnchor() const { return controller ? controller->GetAnchor() : Vec2(0); }

Vec2 FishNode::CalcNextPosition(float seconds) const {
    return controller ? controller->CalcNextPosition(seconds) : Vec2(0);
}

void FishNode::SetMark(FishMark kind, bool animated) {
    if (!controller) return;
    for (const Ref<FishAnchor>& anchor : controller->anchors) {
        if (anchor) anchor->SetMark(kind, animated);
    }
}

void FishNode::ClearMark(FishMark kind) {
    if (!controller) return;
    for (const Ref<FishAnchor>& anchor : controller->anchors) {
        if (anchor) anchor->ClearMark(kind);
    }
}

void FishNode::OnBulletHit() { EventCenter::Trigger(Events::EVT_FISH_NODE_BULLET_HIT, {fishId}); }

void FishNode::Freeze() { controller->Freeze(); }

void FishNode::Unfreeze(double frozenTime, double unfrozenTime) {
    // The object is made active first, so the controller resumes on an active one.
    Object().SetActive(true);
    controller->Unfreeze(frozenTime, unfrozenTime);
}

void FishNode::Die(int reason, int seatId, const std::vector<MsgCommonItem>& items, Vec2 direction) {
    for (const FishMark kind : {FishMark::Lock, FishMark::Match, FishMark::Target}) ClearMark(kind);
    // Cleared before the event goes out, so a listener that tests this fish already gets a miss,
    // as does everyone during the seconds that the object still stays.
    isAlive = false;
    if (controller) controller->Die(reason, direction);
    EventCenter::Trigger(Events::EVT_FISH_NODE_DESTROY, {fishId, reason, seatId, items});
    Destroy(Object(), reason == DieReason::EXIT ? 0 : kDeathShowSeconds);
}

int RichestOf(const std::vector<Ref<FishNode>>& fishes) {
    int best = 0, bestScore = -1;
    for (const Ref<FishNode>& fish : fishes) {
        const auto row = Config::GetFish(fish->fishResId);
        // Starting from -1 lets a fish with score 0 win, and skipping equal scores keeps the
        // earliest: scores 5, 8, 8 return the second fish. A fish without a config row is passed
        // over.
        if (!row || row->score <= bestScore) continue;
        best = fish->fishId;
        bestScore = row->score;
    }
    return best;
}

REEF_COMPONENT(FishNode);

}  // namespace reef
