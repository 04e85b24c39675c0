#pragma once

#include "engine/base/signal.h"
#include "engine/scene/triggers.h"
#include "engine/widgets/slider.h"

namespace reef {

/// Shrinks its object a little while it is pressed.
class ButtonEffect final : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerExitHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override { OnPointerUp(event); }
};

/// Multiplies its object's scale while it is pressed.
class UITouchZoom final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Members<UITouchZoom>& m);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Object().SetLocalScale(oldScale); }

    float factor = 1;

private:
    Vec3 oldScale{1};
};

/// Reports a long press.
class ButtonPress final : public Component,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public PointerExitHandler {
public:
    static void Describe(Members<ButtonPress>& m);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    float holdTime = 0.6f;
    Signal<> onLongPress;
    /// These two come whether or not the press has become long.
    Signal<> onLongPressCancel, onLongPressUp;

private:
    void OnLongPress() { onLongPress.Emit(); }
};

/// A slider that reports its release.
class UISlider final : public Slider {
public:
    static void Describe(Members<UISlider>& m);

    void OnPointerUp(const PointerEvent& event) override;

    Callback<void()> OnPointerUpCallback;
};

/// Reports that the pointer has let go of its object, or has left it.
class SliderHandlerUp final : public Component, public PointerUpHandler, public PointerExitHandler {
public:
    static void Describe(Members<SliderHandlerUp>& m);

    void OnPointerUp(const PointerEvent&) override { OnUpHandler.Emit(); }
    void OnPointerExit(const PointerEvent&) override { OnExitHandler.Emit(); }

    Signal<> OnUpHandler, OnExitHandler;
};

/// Hands its object's pointer events to the callbacks that a script has assigned.
class EventRelay final : public Component,
                         public DragHandler,
                         public PointerDownHandler,
                         public PointerUpHandler,
                         public PointerExitHandler,
                         public PointerClickHandler,
                         public TriggerHandler {
public:
    static void Describe(Members<EventRelay>& m);

    void OnBeginDrag(const PointerEvent& event) override { OnBeginDragCallback(event); }
    void OnDrag(const PointerEvent& event) override { OnDragCallback(event); }
    void OnEndDrag(const PointerEvent& event) override { OnEndDragCallback(event); }
    void OnPointerDown(const PointerEvent& event) override { OnPointerDownCallback(event); }
    void OnPointerUp(const PointerEvent& event) override { OnPointerUpCallback(event); }
    void OnPointerExit(const PointerEvent& event) override { OnPointerExitCallback(event); }
    void OnPointerClick(const PointerEvent& event) override { OnPointerClickCallback(event); }
    void OnTriggerEnter(BoxTrigger& other) override { OnOverlapEnterCallback(Ref<BoxTrigger>(&other)); }
    void OnTriggerExit(BoxTrigger&) override {}

    Callback<void(const PointerEvent&)> OnBeginDragCallback, OnDragCallback, OnEndDragCallback, OnPointerDownCallback,
        OnPointerUpCallback, OnPointerExitCallback, OnPointerClickCallback;
    /// The other box, when one begins to overlap this object's.
    Callback<void(Ref<BoxTrigger>)> OnOverlapEnterCallback;
};

}  // namespace reef
