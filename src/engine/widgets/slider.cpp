/*
 * Turns pointer positions into values for sliders and scrollbars, and values into the anchors of
 * their moving parts. A press or drag becomes a share of the track in ShareAlongTrack, goes
 * through SetValue, which limits it and notifies on a change, and ends in SpanAnchors.
 * SetValueWithoutNotify and Show take the same path without telling the listeners.
 */
#include "engine/widgets/slider.h"

#include <cmath>

#include "engine/widgets/image.h"

namespace reef {
namespace {

constexpr float kSmallestThumb = 0.08f;

/// How far along the parent of `part` the pointer is.
std::optional<float> ShareAlongTrack(ObjectRef part, bool vertical, const PointerEvent& event) {
    const ObjectRef track = part ? part->Parent() : nullptr;
    const auto point = track ? Pointer::ScreenToLocal(*track, event.position) : std::nullopt;
    // A track without length would divide by zero.
    if (!point || track->Size()[vertical] <= 0) return {};
    // On a track from -100 to 100 a pointer at 50 gives 0.75. Past the ends the share leaves 0..1,
    // and the callers' setters limit it.
    return (*point - track->LocalRect().min)[vertical] / track->Size()[vertical];
}

void SpanAnchors(SceneObject& part, bool vertical, float from, float to) {
    Vec2 min = part.AnchorMin(), max = part.AnchorMax();
    min[vertical] = from;
    max[vertical] = to;
    // A ScrollRect calls Show every frame, so unchanged anchors are left alone.
    if (min != part.AnchorMin() || max != part.AnchorMax()) part.SetAnchors(min, max);
}

/// Not-a-number, as from a goal of 0, is the lower limit.
float Limited(float value, float min, float max) { return value > min ? std::min(value, std::max(min, max)) : min; }

}  // namespace

REEF_COMPONENT(Slider);
REEF_COMPONENT(Scrollbar);

void Slider::Describe(Members<Slider>& m) {
    m.Base<Control>();
    m.Property(
        "minValue", &Slider::minValue, +[](Slider& self, float min) { self.SetRange(min, self.maxValue); });
    m.Property(
        "maxValue", &Slider::maxValue, +[](Slider& self, float max) { self.SetRange(self.minValue, max); });
    m.Property(
        "value", &Slider::value, +[](Slider& self, float wanted) {
            // Before set-up the value is kept as given: 50 arriving before a `maxValue` of 100
            // would be cut to the default limit of 1. OnEnable limits it later.
            if (self.IsSetUp()) return self.SetValue(wanted);
            self.value = wanted;
        });
    m.Field("onValueChanged", &Slider::onValueChanged);
    m.Field("fill", &Slider::fill);
    m.Field("handle", &Slider::handle);
    m.Field("wholeNumbers", &Slider::wholeNumbers);
    m.Field("vertical", &Slider::vertical);
    m.Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

void Slider::OnEnable() {
    Control::OnEnable();
    SetValueWithoutNotify(value);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    // Compared after rounding and limiting, so a drag within one whole number stays silent.
    if (value != before) onValueChanged.Emit(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    // Rounded first, so the limits win: 2.6 with a maximum of 2.5 becomes 3 and then 2.5.
    value = Limited(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    if (IsSetUp()) SetValue(value);
}

float Slider::NormalizedValue() const {
    // An empty or reversed range counts as 0 instead of dividing by it.
    return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (handle) SpanAnchors(*handle, vertical, share, share);
    if (!fill) return;
    // A filled image keeps its anchors.
    if (const auto image = fill->GetComponent<Image>(); image && image->IsFilled()) return image->SetFillAmount(share);
    SpanAnchors(*fill, vertical, 0, share);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // The value jumps to the pointer on the press, before there is any drag.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const auto share = ShareAlongTrack(handle ? handle : fill, vertical, event);
    if (share && TakesInput()) SetValue(Lerp(minValue, maxValue, *share));
}

void Scrollbar::Describe(Members<Scrollbar>& m) {
    m.Base<Control>();
    m.Property("value", &Scrollbar::value, &Scrollbar::SetValue);
    m.Field("onValueChanged", &Scrollbar::onValueChanged);
    m.Field("handle", &Scrollbar::handle);
    m.Field("vertical", &Scrollbar::vertical);
}

void Scrollbar::SetValue(float wanted) {
    const float before = value;
    Show(wanted, thumbShare);
    if (value != before && IsSetUp()) onValueChanged.Emit(value);
}

void Scrollbar::Show(float wanted, float share) {
    value = Limited(wanted, 0, 1);
    thumbShare = Limited(share, kSmallestThumb, 1);
    // The thumb's start travels only the part of the track it leaves free: a value of 0.5 with a
    // thumb of 0.2 spans 0.4 to 0.6.
    const float start = value * (1 - thumbShare);
    if (handle) SpanAnchors(*handle, vertical, start, start + thumbShare);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // A press at 0.45 on that thumb has a grip of 0.05. A press beside the thumb takes it by the
    // middle, so it jumps to the pointer.
    grip = ShareAlongTrack(handle, vertical, event).value_or(0) - value * (1 - thumbShare);
    if (grip < 0 || grip > thumbShare) grip = thumbShare / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const auto share = ShareAlongTrack(handle, vertical, event);
    // Reverses Show: dragging that grip to 0.65 gives 0.6 / 0.8 = 0.75. A thumb that fills the
    // track has no travel to divide by.
    if (share && thumbShare < 1 && TakesInput()) SetValue((*share - grip) / (1 - thumbShare));
}

}  // namespace reef
