/*
 * Turns a flick into a slide along the track and reports where it ends. OnBeginDrag and OnEndPoint
 * time and measure the flick, derive its power and forecast the cell with PushSlide::Predict;
 * FixedUpdate then moves the role through Slide until the speed runs out and MoveEnd closes the
 * round. Forecast and view share PushSlide::Step, so they agree only while both begin from the
 * same state and use equal steps. InitGame has to run between slides, since nothing else here
 * resets the slide's timer and drag.
 */
#include "activities/chance/skill/push_push_move.h"

#include <cmath>

#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/board_events.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_push_push";
constexpr std::string_view kSkipVip = "evt_push_push_skip_vip";
const Vec3 kLying{-90, 0, 0};

}  // namespace

// Speed follows from the total time, not from the last speed, so time advances first. At power 10
// an unbounced slide stops after 0.95 s, where 21 / (0.95 + 0.8) equals the friction of 12; a
// bounce adds 10 to that friction and so ends the slide sooner.
bool PushSlide::Step(float step) {
    time += step;
    speed = SpeedAt(time);
    z += speed / kUnitsPerZ * step * static_cast<float>(dir);
    const bool atMountain = dir > 0 && z > maxDistance;
    // z is not clamped and may still lie past the end on the next step; testing the direction as
    // well keeps that one overshoot from bouncing twice.
    if (atMountain || (dir < 0 && z < 0)) {
        dir = -dir;
        drag += kBounceDrag;
    }
    return atMountain;
}

PushOutcome PushSlide::Predict(float power, float z, float maxDistance, float stoneWidth) {
    PushSlide slide{.power = power, .maxDistance = maxDistance, .z = z};
    PushOutcome outcome;
    // The step that takes the speed below zero still moves z and counts for the cell, as Slide
    // also moves the role on its last step.
    do {
        if (slide.Step(kStep)) outcome.touchMountain = 1;
        outcome.cell = CellAt(slide.z, stoneWidth);
    } while (slide.speed >= 0);
    return outcome;
}

void PushPushMove::Describe(Members<PushPushMove>& m) {
    REEF_FIELDS(PushPushMove, maxDistance, progressMaxDistance, stoneNum, minTime, canvas, role, rewardFrame, roleStone,
                penguinGo, stoneRoot, roleAnimator, progressIcon, rewardFraneCost, rewardFrameCost1, rewardFrameCost3,
                button);
    // The module reads and sets these while a round runs.
    REEF_FIELDS(PushPushMove, allowGame, isEnding, isMoveing, rolePosCounter, isTouchMountain, power);
    m.Method("InitGame", &PushPushMove::InitGame);
    m.Method("SetTest", &PushPushMove::SetTest);
    m.Method("OnClick", &PushPushMove::OnClick);
}

void PushPushMove::OnStart() { InitGame(); }

void PushPushMove::OnEnable() {
    Hear(kSkipVip, [this] { isSkipVip = true; });
}

void PushPushMove::InitGame() {
    dir = 1;
    moveTimer = 0;
    // Fifteen stones have fourteen gaps: 6.932 / 14 makes a cell about 0.495 long. stoneNum has to
    // be above 1.
    stoneWidth = maxDistance / static_cast<float>(stoneNum - 1);
    dragTimer = 0;
    power = 1;
    collideDrag = 0;
    isTouchMountain = 0;
    if (roleStone) roleStone->SetLocalEuler(kLying);
    if (penguinGo) penguinGo->SetLocalEuler(kLying);
    roleStoneRotateZ = 0;
    stones.clear();
    if (stoneRoot) {
        for (SceneObject* stone : stoneRoot->Children()) {
            // A stone's place in the list is its cell number; children beyond stoneNum are left
            // out.
            if (std::ssize(stones) == stoneNum) break;
            stones.emplace_back(*stone);
        }
    }
    PlayRole("idle");
}

void PushPushMove::OnBeginDrag(const PointerEvent& event) {
    if (isMoveing || isEnding || !allowGame) {
        // Kept until the next drag begins, so a drag refused at its start stays refused even if
        // flicks become allowed before it ends.
        errorPush = true;
        return;
    }
    errorPush = false;
    startClickPos = event.position;
    dragTimer = 0;
    isDragging = true;
    isSkipVip = false;
}

// Despite its name, minTime is the longest a flick may last: a slower drag ends here without a
// slide.
void PushPushMove::OnEndPoint(const PointerEvent& event) {
    if (isMoveing || isEnding || errorPush || !allowGame || !isDragging) return;
    isDragging = false;
    endClickPos = event.position;
    // Summed steps drift above their total: 25 steps of 0.02 s still count as half a second.
    if (dragTimer > minTime + kTimerSlack) return;
    isMoveing = true;
    dir = 1;
    // A release within the step of the press would divide by nothing: it counts as one step of dragging.
    const float seconds = std::max(dragTimer, PushSlide::kStep);
    const float designPerPixel = static_cast<float>(Screen::kDesignHeight) / static_cast<float>(Screen::Height());
    // Scaling to the design height makes the power independent of the resolution: 600 design units
    // in 0.2 s give 600 / 0.2 / 45, about 66.7.
    power = std::abs(endClickPos.y - startClickPos.y) * designPerPixel / seconds / kPowerDivisor;
    // The fixed power serves a single flick, then the flag clears itself.
    if (isTest) {
        power = kTestPower;
        isTest = false;
    }
    PlayRole("move");
    Audio::PlayEffect("activity_push_push_penguin_go");
    const PushOutcome outcome = PushSlide::Predict(power, RoleZ(), maxDistance, stoneWidth);
    EventCenter::Trigger(Events::EVT_PUSH_PUSH_MOVE_RESULT, {outcome.cell, outcome.touchMountain});
    EventCenter::Trigger(Events::EVT_PUSH_PUSH_MOVE_BGN, {});
}

float PushPushMove::RoleZ() const { return role ? role->LocalPosition().z : 0; }

// Slide goes first so that ShowCell works from this step's position.
void PushPushMove::FixedUpdate() {
    if (isMoveing) Slide();
    if (isDragging) dragTimer += Time::kFixedStep;
    ShowCell();
}

void PushPushMove::Slide() {
    PushSlide slide{
        .power = power, .maxDistance = maxDistance, .z = RoleZ(), .time = moveTimer, .drag = collideDrag, .dir = dir};
    const bool atMountain = slide.Step(Time::kFixedStep);
    moveTimer = slide.time;
    speed = slide.speed;
    dir = slide.dir;
    collideDrag = slide.drag;
    if (role) role->SetLocalPosition(Vec3(Vec2(role->LocalPosition()), slide.z));
    // The line effect is loaded once above the threshold and removed below it; holding its
    // reference keeps a second one from being loaded on the next step.
    if (speed > kFastSpeed && !speedLineEffect && canvas) {
        speedLineEffect = Asset::LoadPrefab(canvas, kBundle, "push_push_line");
    } else if (speed < kFastSpeed && speedLineEffect) {
        Destroy(*speedLineEffect);
        speedLineEffect = {};
    }
    if (speed <= 0) MoveEnd();
    if (atMountain) {
        if (isTouchMountain == 0) EventCenter::Trigger(Events::EVT_PUSH_PUSH_TOUCH_MOUNTAIN, {});
        isTouchMountain = 1;
    }
}

void PushPushMove::ShowCell() {
    // A cell begins 0.2 before its mark: z = 0.3 gives floor(0.5 / 0.495) = 1, and the frame snaps
    // to 0.495.
    rolePosCounter = PushSlide::CellAt(RoleZ(), stoneWidth);
    if (rewardFrame) rewardFrame->SetLocalPosition(Vec3(0, 0, stoneWidth * static_cast<float>(rolePosCounter)));
    if (rewardFraneCost && rewardFraneCost->ActiveSelf()) {
        if (rewardFrameCost3) rewardFrameCost3->SetActive(rolePosCounter != 0);
        if (rewardFrameCost1) rewardFrameCost1->SetActive(rolePosCounter != kLastCell);
    }
    if (isMoveing && rolePosCounter >= 0 && rolePosCounter < std::ssize(stones) &&
        rolePosCounter != preRolePosCounter) {
        if (const ObjectRef& stone = stones[rolePosCounter]) {
            const Vec3 rest = stone->LocalPosition();
            // The dip gets shallower as the slide goes on: 0.05 at the very start, about 0.033
            // after 5 s.
            const Vec3 dipped = rest - Vec3(0, kDipDepth / (moveTimer + kDipTime), 0);
            Tweens::Sequence(stone)
                .Append(Tweens::LocalMove(stone, dipped, kDipSeconds))
                .Append(Tweens::LocalMove(stone, rest, kDipSeconds));
        }
        Audio::PlayEffect(fmt::format("activity_push_push_push_{}", rolePosCounter));
        preRolePosCounter = rolePosCounter;
    }
    if (isMoveing) {
        // Added once per fixed step, so the spin slows with time: 6 at 0.3 s, 2 at 1.3 s.
        roleStoneRotateZ += kSpinRate / (moveTimer + kSpinTime);
        const Vec3 spun{kLying.x, kLying.y, roleStoneRotateZ};
        if (roleStone) roleStone->SetLocalEuler(spun);
        if (penguinGo) penguinGo->SetLocalEuler(spun);
    }
    if (progressIcon) progressIcon->SetLocalPosition(Vec3(0, RoleZ() / maxDistance * progressMaxDistance, 0));
}

// Clearing isMoveing also stops the spin in ShowCell, which would otherwise overwrite the turn
// back to kLying. The end is reported unless a skip was heard since the drag began.
void PushPushMove::MoveEnd() {
    isMoveing = false;
    isEnding = true;
    if (!isSkipVip) EventCenter::Trigger(Events::EVT_PUSH_PUSH_MOVE_END, {rolePosCounter, isTouchMountain});
    isSkipVip = true;
    PlayRole("jump");
    if (penguinGo) Tweens::LocalRotate(penguinGo, kLying, kTurnBackSeconds);
}

void PushPushMove::PlayRole(std::string_view state) {
    if (roleAnimator) roleAnimator->Play(state);
}

REEF_COMPONENT(PushPushMove);

}  // namespace reef
