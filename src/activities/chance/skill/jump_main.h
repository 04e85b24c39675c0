#pragma once

#include <array>

#include "engine/anim/curve.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/slider.h"

namespace reef {

/// The jump game's hold-and-leap: while the play area is held a charge bar swings up and down, the box under the
/// character squashes and the character sinks; on release the character leaps forward by the charge, flipping once on
/// the way. The module places the boxes, says which one the character stands on, judges the landing and turns input
/// back on; the leap's start and landing reach it as "evt_jump_jump_start" and "evt_jump_jump_over".
class JumpMain final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Members<JumpMain>& m);

    static void BoxState(ObjectRef box) { _currentBox = box; }
    static void EnableInputState(bool enable) { _enableInput = enable; }
    static void LineInputState(bool enable) { _lineInput = enable; }

    void OnPointerDown(const PointerEvent& event) override { OnPointDown(event); }
    void OnPointerUp(const PointerEvent& event) override { OnPointUp(event); }
    void OnPointDown(const PointerEvent& event);
    void OnPointUp(const PointerEvent& event);

    Ref<Slider> slider;
    Curve curve;
    float highxishu = 0.32f, jumpxishu = 0.72f, forcexishu = 0.3f;
    ObjectRef xiaojiMove, xiaojiRotation, xuli, line;
    std::array<ObjectRef, 20> lineChild;
    bool _sliderInput = false;
    float _startTime = 0;

    static inline ObjectRef _currentBox;
    static inline bool _enableInput = true, _lineInput = true;

    /// The coefficients for a bar value: a full charge leaps lower and further for its length.
    static constexpr float kHighCharge = 0.65f;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;
    void PickCoefficients(float value);
    void DrawLine(float value);
    void Leap(float distance);
    float BarValue() const { return slider ? slider->GetValue() : 0; }
    void SetBar(float value) {
        if (slider) slider->SetValue(value);
    }
};

}  // namespace reef
