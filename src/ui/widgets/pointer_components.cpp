/*
 * Turns pointer events into scale changes, long presses and callbacks for scripts. ButtonEffect
 * animates the scale and UITouchZoom sets it directly. ButtonPress runs a timer from the press,
 * which a release or an exit cancels. The relay and slider components pass events on and keep no
 * state of the press.
 */
#include "ui/widgets/pointer_components.h"

#include "core/actions/action.h"

namespace reef {
namespace {

constexpr float kPressedScale = 0.95f, kPressSeconds = 1.f / 6;

}  // namespace

REEF_COMPONENT(ButtonEffect);
REEF_COMPONENT(UITouchZoom);
REEF_COMPONENT(ButtonPress);
REEF_COMPONENT(UISlider);
REEF_COMPONENT(SliderHandlerUp);
REEF_COMPONENT(EventRelay);

void ButtonEffect::OnPointerDown(const PointerEvent&) {
    RunAction(Object(), GAction::ScaleTo(kPressSeconds, kPressedScale, kPressedScale, 1));
}

// The scale returns to 1 and not to a remembered value, so this suits objects whose normal scale
// is 1. Leaving the object ends up here too.
void ButtonEffect::OnPointerUp(const PointerEvent&) { RunAction(Object(), GAction::ScaleTo(kPressSeconds, 1)); }

void UITouchZoom::Describe(Members<UITouchZoom>& m) {
    m.Base<Component>();
    m.Field("factor", &UITouchZoom::factor);
}

void UITouchZoom::OnPointerDown(const PointerEvent&) {
    // The scale is saved at each press for the release to restore. With a factor of 1.2, a scale
    // of 0.5 becomes 0.6 and then 0.5 again.
    oldScale = Object().LocalScale();
    Object().SetLocalScale(oldScale * factor);
}

void ButtonPress::Describe(Members<ButtonPress>& m) {
    m.Base<Component>();
    REEF_FIELDS(ButtonPress, holdTime, onLongPress, onLongPressCancel, onLongPressUp);
}

// With the default of 0.6 seconds, a release after 0.3 cancels the call and onLongPress stays
// silent.
void ButtonPress::OnPointerDown(const PointerEvent&) { CallAfter(holdTime, &ButtonPress::OnLongPress); }

void ButtonPress::OnPointerUp(const PointerEvent&) {
    CancelCall(&ButtonPress::OnLongPress);
    onLongPressUp.Emit();
}

void ButtonPress::OnPointerExit(const PointerEvent&) {
    CancelCall(&ButtonPress::OnLongPress);
    onLongPressCancel.Emit();
}

void UISlider::Describe(Members<UISlider>& m) {
    m.Base<Slider>();
    m.Field("OnPointerUpCallback", &UISlider::OnPointerUpCallback).NotCloned();
}

void UISlider::OnPointerUp(const PointerEvent& event) {
    // The base slider handles the release first, so the callback runs after it.
    Slider::OnPointerUp(event);
    OnPointerUpCallback();
}

void SliderHandlerUp::Describe(Members<SliderHandlerUp>& m) {
    m.Base<Component>();
    REEF_FIELDS(SliderHandlerUp, OnUpHandler, OnExitHandler);
}

void EventRelay::Describe(Members<EventRelay>& m) {
    m.Base<Component>();
    REEF_FIELDS(EventRelay, OnBeginDragCallback, OnDragCallback, OnEndDragCallback, OnPointerDownCallback,
                OnPointerUpCallback, OnPointerExitCallback, OnPointerClickCallback, OnOverlapEnterCallback);
}

}  // namespace reef
