#pragma once

#include "engine/widgets/control.h"

namespace reef {

/// A value between two limits, chosen by dragging. `fill` and `handle` are moved by their anchors within their
/// parents; a `fill` that is a filled image gets the amount instead.
class Slider : public Control, public DragHandler {
public:
    static void Describe(Members<Slider>& m);

    float GetValue() const { return value; }
    /// Clamped, and rounded with `wholeNumbers`. A change tells the listeners.
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    float NormalizedValue() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

    Signal<float> onValueChanged;
    ObjectRef fill, handle;
    bool wholeNumbers = false;
    /// Grows upwards instead of to the right.
    bool vertical = false;

protected:
    void OnEnable() override;

private:
    void ShowValue();

    float value = 0, minValue = 0, maxValue = 1;
};

/// A thumb on a track, for a ScrollRect. Its value runs from 0 at the left or the bottom to 1.
class Scrollbar : public Control, public DragHandler {
public:
    static void Describe(Members<Scrollbar>& m);

    float GetValue() const { return value; }
    void SetValue(float wanted);
    /// Without telling the listeners; `share` is the thumb's part of the track.
    void Show(float wanted, float share);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

    Signal<float> onValueChanged;
    ObjectRef handle;
    bool vertical = true;

private:
    float value = 0, thumbShare = 0.2f;
    /// Where the thumb is held, as a share of the track from the thumb's start.
    float grip = 0;
};

}  // namespace reef
