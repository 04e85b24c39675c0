/*
 * Runs a jump charged by holding: OnPointDown starts it, Update swings the bar up and down,
 * OnPointUp takes the bar's value as the distance, and Leap moves the figure. _sliderInput is true
 * from press to release. A release also clears _enableInput, so further presses are ignored until
 * it is set again. Listeners hear one event at the release and another at the landing.
 */
#include "activities/chance/skill/jump_main.h"

#include <cmath>

#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "engine/anim/tween.h"
#include "engine/scene/time.h"
#include "ui/widgets/touch_watchers.h"

namespace reef {
namespace {

constexpr std::string_view kChargeSound = "activity_jump_jump_jump";
constexpr float kSwingRate = 0.75f, kFloor = 0.001f, kBarPerSwing = 1.2f;
constexpr float kSink = 0.7f, kBodySink = 0.04f;
constexpr float kCrouchY = 0.019f, kCrouchSeconds = 0.01f, kBoxBackSeconds = 0.2f, kFlipPerDistance = 0.9f;

}  // namespace

void JumpMain::Describe(Members<JumpMain>& m) {
    REEF_FIELDS(JumpMain, slider, curve, highxishu, jumpxishu, forcexishu, xiaojiMove, xiaojiRotation, xuli, line,
                _sliderInput);
}

void JumpMain::OnStart() {
    size_t i = 0;
    if (line) {
        // Children beyond the size of lineChild are left out; with fewer, the remaining entries
        // stay unset, which is why DrawLine tests each dot.
        for (SceneObject* child : line->Children()) {
            if (i == lineChild.size()) break;
            lineChild[i++] = ObjectRef(*child);
        }
    }
    // The touch effect is shared, so it is hidden only while this component lives; OnDestroy has
    // to switch it on again.
    if (UITouchEffect::inst) UITouchEffect::inst->Object().SetActive(false);
}

void JumpMain::OnDestroy() {
    if (UITouchEffect::inst) UITouchEffect::inst->Object().SetActive(true);
}

void JumpMain::OnPointDown(const PointerEvent&) {
    if (!_enableInput) return;
    _startTime = static_cast<float>(Time::Now());
    _sliderInput = true;
    if (_lineInput && line) line->SetActive(true);
    Audio::PlayEffect(kChargeSound);
}

void JumpMain::Update() {
    if (!_sliderInput) return;
    const float t = (static_cast<float>(Time::Now()) - _startTime) * kSwingRate;
    // m runs from 0 to 2 and starts over, about every 2.67 seconds at a rate of 0.75. The bar
    // rises to 1.2 at m = 1 and falls back: m = 0.5 and m = 1.5 both give 0.6.
    const float m = std::fmod(t, 2.0f);
    const float dt = Time::Delta();
    float sink = 0;
    if (m >= kFloor && m <= 1) {
        SetBar(kBarPerSwing * m);
        sink = -kSink;
    } else if (m > 1) {
        SetBar(2 * kBarPerSwing - kBarPerSwing * m);
        sink = kSink;
    }
    if (sink != 0) {
        PickCoefficients(BarValue());
        if (xiaojiRotation)
            xiaojiRotation->SetLocalPosition(xiaojiRotation->LocalPosition() + Vec3(0, sink * kBodySink * dt, 0));
        if (_currentBox) _currentBox->SetLocalScale(_currentBox->LocalScale() + Vec3(0, sink * dt, 0));
    }
    DrawLine(BarValue());
    if (xuli) xuli->SetActive(true);
}

void JumpMain::PickCoefficients(float value) {
    const bool high = value >= kHighCharge;
    jumpxishu = high ? 0.68f : 0.85f;
    forcexishu = high ? 0.35f : 0.30f;
}

void JumpMain::DrawLine(float value) {
    // A value of 0 must not pass, as the dots are scaled by 1 / k. At a bar of 0.6 the line is
    // scaled to 0.5 and its dots to 2, so the dots keep their size.
    if (!_lineInput || !line || value <= 0) return;
    const float k = value / kBarPerSwing;
    line->SetLocalScale(k);
    for (const ObjectRef& dot : lineChild) {
        if (dot) dot->SetLocalScale(1 / k);
    }
}

void JumpMain::OnPointUp(const PointerEvent&) {
    // A release that no press charged leaps nothing: the bar still shows the last leap's floor.
    if (!_sliderInput) return;
    EventCenter::Trigger("evt_jump_jump_start", {});
    // Read now and handed on by value, because the leap may start only after the crouch tween and
    // the landing resets the bar.
    const float distance = BarValue();
    if (xiaojiRotation) {
        Vec3 at = xiaojiRotation->LocalPosition();
        at.y = kCrouchY;
        Tweens::LocalMove(xiaojiRotation, at, kCrouchSeconds).OnComplete([this, distance] { Leap(distance); });
    } else {
        Leap(distance);
    }
    if (_currentBox) {
        // The charge changed the height in small steps for each frame, so it is brought back to
        // exactly 1; x and z stay as they are.
        const Vec3 s = _currentBox->LocalScale();
        Tweens::Scale(_currentBox, Vec3(s.x, 1, s.z), kBoxBackSeconds);
    }
    _enableInput = false;
    _sliderInput = false;
    if (xuli) xuli->SetActive(false);
    if (line) line->SetActive(false);
    Audio::StopEffect(kChargeSound);
}

void JumpMain::Leap(float distance) {
    const auto landed = [this] {
        EventCenter::Trigger("evt_jump_jump_over", {});
        SetBar(kFloor);
    };
    // With nothing to move, the leap counts as landed at once, so listeners still get their end
    // event and the bar is reset.
    if (!xiaojiMove) return landed();
    const Vec3 from = xiaojiMove->LocalPosition();
    // The figure's own z axis, so the way it faces sets the direction of the leap.
    const Vec3 forward = xiaojiMove->LocalRotation() * Vec3(0, 0, 1);
    const Vec3 to = from + forward * distance * forcexishu;
    const float height = highxishu * distance, seconds = jumpxishu * distance;
    // The curve eases the way along the ground only: eased as well, the hop would peak away from the middle of the
    // leap and fall steeply onto the box. The arc is one even hop over the eased way.
    Tweens::Number(xiaojiMove, 0, 1, seconds, [this, from, to, height](float t) {
        const float along = curve.Empty() ? t : curve.Evaluate(t);
        // 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so height is the top of the hop; at t =
        // 0.25 it has reached three quarters of it.
        const Vec3 at = from + (to - from) * along + Vec3(0, height * 4 * t * (1 - t), 0);
        if (xiaojiMove) xiaojiMove->SetLocalPosition(at);
    }).OnComplete(landed);
    if (xiaojiRotation)
        Tweens::LocalRotate(xiaojiRotation, Vec3(360, 0, 0), distance * kFlipPerDistance, RotateMode::Add);
}

REEF_COMPONENT(JumpMain);

REEF_EXPOSE(JumpMain, s) {
    s.Function("BoxState", &JumpMain::BoxState);
    s.Function("EnableInputState", &JumpMain::EnableInputState);
    s.Function("LineInputState", &JumpMain::LineInputState);
}

}  // namespace reef
