/*
 * Places a fish on its path from the clock, frame by frame, and reports when it enters or leaves
 * the screen or reaches the path's end. Init must come first, since it sets the path and the start
 * tick that all later steps read. Each Update then runs CalcTransform, which looks up the step for
 * the elapsed time, moves and turns the object and checks its edge points. Freezing only clears
 * isMoving, while Unfreeze and Die change the start tick, the fleeing tick or that flag.
 * BattleWorld hears of exits through FishDie and FishOutScreen.
 */
#include "battle/engine/fish/fish_controller.h"

#include "battle/engine/battle_world.h"
#include "battle/engine/fish/fish_view.h"
#include "battle/engine/paths/fish_manager.h"
#include "battle/engine/position.h"
#include "config/battle_ids.h"
#include "config/fish.h"
#include "core/actions/action.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/utils/server_clock.h"

namespace reef {
namespace {

constexpr int kFirstLargeKind = 1200, kElectricEel = 1115;
constexpr int kSchoolType = 1;
constexpr int64_t kFleeSpeedUp = 4;
constexpr float kFleeDistance = 16;
// Times come from the server; nothing swims for this long, and the bound keeps the tick arithmetic in range.
constexpr double kFarthestSeconds = 1e10;

float SecondsOf(int64_t milliseconds) { return static_cast<float>(milliseconds) / 1000; }

bool IsTurnedOver(float angle) { return std::abs(angle) >= 90; }

}  // namespace

void FishController::Describe(Members<FishController>& m) {
    REEF_FIELDS(FishController, fishAdapt, anchors, edgeSpace, edgePoints, isInScreen, isPerspective, isMoving,
                fishEnterTime);
    m.Method("GetAnchor", &FishController::GetAnchor);
    m.Method("CalcNextPosition", &FishController::CalcNextPosition);
}

void FishController::OnWake() {
    if (anchors.empty()) anchors = Object().GetComponentsInChildren<FishAnchor>(true);
}

void FishController::Init(const FishWave& entry) {
    fishResId = entry.fishResId;
    fishId = entry.fishId;
    const auto row = Config::GetFish(fishResId);
    fishType = row ? row->fishType : 0;
    moveType = FishType::GetMoveType(fishResId);
    wave = Path::Get(entry.pathId);
    fishEnterTime = entry.enterTime;
    // Reads fishEnterTime, so that must be set before.
    StartFrom(entry.frozenTime);
    ptTail = wave->path.at(0);
    // A hundredth of the way to the second point gives the fish a heading before its first step.
    // The path needs at least two points for this.
    ptHead = Lerp(ptTail, Vec2(wave->path.at(1)), 0.01f);
    isMoving = entry.frozenTime == 0;
    // Runs for a frozen fish too, which would otherwise not be placed until it thaws.
    CalcTransform();
    if (fishAdapt) fishAdapt->Setup();
}

void FishController::StartFrom(double frozenTime) {
    const double lead = fishEnterTime - static_cast<float>(Utils::GetServerTimeElapse(frozenTime));
    // A fish whose lead is -12.5 seconds gets a start tick 12,500 milliseconds in the past and so
    // appears 12.5 seconds along its path. fmin and fmax pass over a NaN, so the cast stays in
    // range even then.
    beginMovingTick =
        Utils::Tick() + static_cast<int64_t>(std::fmax(-kFarthestSeconds, std::fmin(lead, kFarthestSeconds)) * 1000);
}

void FishController::Unfreeze(double frozenTime, double unfrozenTime) {
    isMoving = true;
    StartFrom(frozenTime);
    // Only after StartFrom, which needs the old entry time. A fish that entered at 100 and was
    // frozen from 110 to 115 now counts as entered at 105.
    fishEnterTime += unfrozenTime - frozenTime;
}

void FishController::Update() {
    if (!isMoving || CalcTransform()) return;
    // Cleared before the report, so the exit is reported once.
    isMoving = false;
    if (const Ref<BattleWorld> world = BattleWorld::Current()) world->FishDie(fishId, DieReason::EXIT);
}

bool FishController::CalcTransform() {
    const int64_t now = Utils::Tick();
    // Only the extra time is added, because the plain time is already in the sum: after 2 seconds
    // of flight 6 are added, which makes 8 seconds of path in 2. It starts from 0, so the fish
    // does not jump.
    const int64_t headStart = beginFastTick > 0 ? (now - beginFastTick) * (kFleeSpeedUp - 1) : 0;
    const auto step = wave->StepAt(SecondsOf(now - beginMovingTick + headStart));
    if (!step) return false;
    ptTail = std::exchange(ptHead, wave->PointAt(*step));
    Object().SetLocalPosition(Vec3(ptHead, 0));
    if (moveType == FishType::kNormal || moveType == FishType::kNotRotate) Turn(wave->AngleAt(*step));
    CheckInScreen();
    return true;
}

void FishController::Turn(float angle) {
    if (moveType == FishType::kNotRotate) angle = IsTurnedOver(angle) ? 180 : 0;
    Object().SetLocalAngle(angle);
    // A change from 80 to 100 degrees calls Setup again; one from 100 to 120 does not.
    const bool crossedVertical = IsTurnedOver(std::exchange(prevRotation, angle)) != IsTurnedOver(angle);
    if (crossedVertical && fishType != kSchoolType && fishAdapt) fishAdapt->Setup();
}

void FishController::CheckInScreen() {
    const Mat4* toWorld = edgeSpace ? &edgeSpace->WorldMatrix() : nullptr;
    const bool inside =
        toWorld && std::any_of(edgePoints.begin(), edgePoints.end(), [&](Vec3 point) {
            return Position::CheckInScreenView(SeenInView(Vec3(*toWorld * Vec4(point, 1)), isPerspective));
        });
    // Goes on only when the answer changed, so listeners get one event per crossing. Without an
    // edge space the fish counts as outside.
    if (inside == std::exchange(isInScreen, inside)) return;
    if (const Ref<BattleWorld> world = BattleWorld::Current(); world && !inside) world->FishOutScreen(fishId);
    EventCenter::Trigger(inside ? Events::INNER_FISH_IN_SCREEN : Events::INNER_FISH_OUT_SCREEN, {fishId, fishResId});
}

Vec2 FishController::GetAnchor() const {
    Vec2 point = Object().Position();
    for (const Ref<FishAnchor>& anchor : anchors) {
        if (!anchor) continue;
        point = SeenInView(anchor->Object().Position(), isPerspective);
        if (Position::CheckInScreenView(point)) break;
    }
    return Position::ConvertPtView(point);
}

Vec2 FishController::CalcNextPosition(float seconds) const {
    if (!isMoving) return GetAnchor();
    const auto step = wave->StepAt(SecondsOf(Utils::Tick() - beginMovingTick) + seconds);
    // The anchor keeps its offset from the fish: the path's displacement is added to the present
    // aim point. Beyond the end of the path the last point stands in.
    return step ? GetAnchor() + wave->PointAt(*step) - Vec2(Object().LocalPosition()) : Vec2(wave->path.back());
}

void FishController::Die(int reason, Vec2 direction) {
    const bool isSmall = fishResId < kFirstLargeKind;
    if (reason == DieReason::CATCH || reason == DieReason::LASER || reason == DieReason::BOSS_CATCH) {
        isMoving = false;
        // Large kinds and the eel stay where they were caught; the other small ones are pushed one
        // unit along the shot.
        if (!isSmall || fishResId == kElectricEel) return;
        const Vec2 push = Normalized(Position::Design2View(direction));
        RunAction(Object(), GAction::MoveBy(0.25f, push)->Ease(EaseType::CubicOut));
    } else if (reason == DieReason::Run && isSmall) {
        // isMoving stays set, so a small fish flees along its path and still leaves through
        // Update. A large one is cut loose below and glides straight on.
        beginFastTick = Utils::Tick();
    } else if (reason == DieReason::Run) {
        isMoving = false;
        RunAction(Object(), GAction::MoveBy(1, Normalized(ptHead - ptTail) * kFleeDistance));
    }
}

REEF_COMPONENT(FishController);

}  // namespace reef
