// The free-coin roulette: sixteen segments, spun clockwise so that the chosen one comes to rest under the pointer,
// which flicks at each segment's edge as it passes.

#include <cmath>

#include "activities/chance/free_coin/free_coin_games.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "engine/scene/time.h"
#include "engine/widgets/button.h"

namespace reef {
namespace {

/// Where the wheel rests before a spin, and where each spin starts.
constexpr float kRestAngle = 180;
constexpr float kPressedScale = 0.7f, kPressTime = 0.3f, kReleaseTime = 0.2f;
// Counted from the end of the press, so the wobble begins 0.3 + 0.2 + 0.8 = 1.3 seconds after the
// start.
constexpr float kSpinDelay = 0.8f;
constexpr float kWobble = 20, kWobbleOut = 0.4f, kWobbleBack = 0.2f;
constexpr float kFinishPause = 1;
/// The pointer's flick: its angle is the square root of this times the wheel's step in degrees.
constexpr float kFlick = 400;
/// The pointer flicks a little before each edge.
constexpr float kEdge = 0.45f;

struct Multiple {
    int multiple;
    std::array<int, 2> segments;
};
// Together the pairs cover segments 0 to 15 once each. A multiple with a single segment repeats
// it, so either pick lands there.
constexpr Multiple kSegments[] = {{1, {6, 11}},  {2, {2, 14}},  {3, {5, 10}}, {4, {1, 13}}, {5, {9, 3}},
                                  {10, {4, 12}}, {20, {7, 15}}, {40, {0, 0}}, {100, {8, 8}}};
constexpr int kUnknownSegment = 1;

}  // namespace

namespace FreeCoinGames {

int GetIndex(int multiple, int pick) {
    for (const auto& [value, segments] : kSegments) {
        // Any pick but 0 takes the second segment: multiple 5 gives 9 for pick 0 and 3 for pick 1.
        if (value == multiple) return segments[pick == 0 ? 0 : 1];
    }
    return kUnknownSegment;
}

const std::array<int, 16>& SegmentMultiples() {
    // Built on the first call by turning kSegments round, so the two cannot disagree: {1, {6, 11}}
    // writes 1 into places 6 and 11.
    static const std::array<int, 16> multiples = [] {
        std::array<int, 16> made{};
        for (const auto& [value, segments] : kSegments) {
            for (const int segment : segments) made[static_cast<size_t>(segment)] = value;
        }
        return made;
    }();
    return multiples;
}

}  // namespace FreeCoinGames

void RouletteController::Describe(Members<RouletteController>& m) {
    REEF_FIELDS(RouletteController, startBtn, turntableTran, needleTran, angleInterval, isStart, rotateTime, timer,
                TurnNum, destAngle, needleCounter, preNeedleAngle, bottomPanelGo, finishEffect, startEffect,
                BtnEffectGo, BtnNormalGo);
    m.Method("OnStartRotate", &RouletteController::OnStartRotate);
}

void RouletteController::OnStart() { Audio::PlayEffect("activity_free_coin_roulette_appare"); }

// FreeCoinRouletteSetData::StartRotate passes on just its first call, which keeps a second spin
// from starting over a running one.
void RouletteController::OnStartRotate(int index) {
    BtnEffectGo->SetActive(false);
    BtnNormalGo->SetActive(true);
    // Whole turns do not change where the wheel rests. With the default fields, segment 5 gives
    // 22.5 * 5 - 360 * 3 = -967.5.
    destAngle = {0, 0, angleInterval * static_cast<float>(index) - 360.f * static_cast<float>(TurnNum)};
    RunAction(
        BtnNormalGo,
        GAction::Sequence(GAction::ScaleTo(kPressTime, kPressedScale), GAction::ScaleTo(kReleaseTime, 1),
                          GAction::CallFunc([this] { startEffect->SetActive(true); }), GAction::DelayTime(kSpinDelay),
                          GAction::CallFunc(this, &RouletteController::BeginSpin)));
}

void RouletteController::BeginSpin() {
    if (const auto button = startBtn->GetComponent<Button>()) button->SetInteractable(false);
    Audio::PlayEffect("activity_free_coin_roulette_rotate");
    // The two turns cancel out, so the wheel is back at its starting angle when Update takes over.
    RunAction(turntableTran, GAction::Sequence(GAction::RotateBy(kWobbleOut, kWobble)->Ease(EaseType::QuadOut),
                                               GAction::RotateBy(kWobbleBack, -kWobble)->Ease(EaseType::QuadIn),
                                               GAction::CallFunc([this] {
                                                   timer = 0;
                                                   needleCounter = 0;
                                                   preNeedleAngle = 0;
                                                   // Set last, since it lets Update run on the values
                                                   // reset above.
                                                   isStart = true;
                                               })));
}

void RouletteController::Update() {
    if (!isStart) return;
    timer += Time::Delta();
    // The last frame overshoots the time, so the wheel is put exactly on its target and the
    // pointer upright.
    if (timer > rotateTime) {
        turntableTran->SetLocalEuler(destAngle);
        needleTran->SetLocalAngle(0);
        return Finish();
    }
    const float x = timer / rotateTime;
    // A cubic ease-out from 0 to 1: halfway through the time it is already at 0.875, and the wheel
    // creeps over the rest.
    const float a = (x - 1) * (x - 1) * (x - 1) + 1;
    turntableTran->SetLocalEuler({0, 0, kRestAngle + a * (destAngle.z - kRestAngle)});
    TurnNeedle(a * -destAngle.z);
}

void RouletteController::TurnNeedle(float travelled) {
    const float step = travelled - preNeedleAngle;
    // With 22.5-degree segments the flicks fall at 10.125, 32.625, 55.125 and so on. One is
    // counted per call, so a frame that passes two edges makes up the second on the next.
    if (travelled >= angleInterval * (static_cast<float>(needleCounter) + kEdge)) {
        ++needleCounter;
        // A step of 4 degrees flicks to the root of 1600, which is 40. The clamp keeps a negative
        // step from giving NaN.
        needleTran->SetLocalAngle(std::sqrt(kFlick * std::max(0.f, step)));
    }
    const float angle = needleTran->LocalAngle();
    // The pointer falls back by as much as the wheel moved, stopping at 0, so it slows down with
    // the wheel.
    if (angle >= 0 && angle <= 180) needleTran->SetLocalAngle(std::max(0.f, angle - step));
    preNeedleAngle = travelled;
}

void RouletteController::Finish() {
    isStart = false;
    timer = 0;
    needleCounter = 0;
    finishEffect->SetActive(true);
    CallAfter(kFinishPause, [this] {
        Audio::PlayEffect("activity_free_coin_roulette_over");
        bottomPanelGo->SetActive(true);
    });
}

REEF_COMPONENT(RouletteController);
REEF_COMPONENT(WarcraftRouletteController);

}  // namespace reef
