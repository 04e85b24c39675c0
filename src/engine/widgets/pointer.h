#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

struct RaycastHit {
    ObjectRef object;
    Vec3 worldPosition{0};
};

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    static void Describe(Members<PointerEvent>& m);

    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the previous event.
    Vec2 delta{0};
    /// Notches, positive to the right and up.
    Vec2 wheel{0};
    /// The frontmost widget under the pointer now, and at the press.
    RaycastHit current, pressed;
    bool dragging = false;
};

// A component takes part by also deriving from some of these. An event goes to the widget under the pointer or, when
// no running component there handles it, to the nearest ancestor with one.

struct PointerDownHandler {
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};
/// Comes to the object that was pressed, wherever the pointer is by then; also when a list takes the press over.
struct PointerUpHandler {
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};
/// Pressed and released on the same object, without dragging another.
struct PointerClickHandler {
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};
/// The held pointer has come onto, or has left, the object with its descendants.
struct PointerEnterHandler {
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
struct PointerExitHandler {
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};
struct DragHandler {
    /// A press that may become a drag.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Whether the slightest move is a drag already.
    virtual bool DragsAtOnce() const { return false; }
};
struct WheelHandler {
    virtual void OnWheel(const PointerEvent& event) = 0;
};

/// Lets the pointer through parts of the widgets on and below its object, such as the hole in a spotlight mask.
struct RaycastFilter {
    virtual bool StopsPointerAt(Vec2 screen) const = 0;
};

/// Finds the widgets under the pointer and sends them its events, in the Input phase of every frame.
namespace Pointer {

/// Front to back.
std::vector<RaycastHit> RaycastAll(Vec2 screen);
bool IsOverUi(Vec2 screen);
bool IsOverUi();

/// Through the camera of the object's canvas. None when the object is flat or seen edge-on.
std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screen);
Vec2 LocalToScreen(const SceneObject& object, Vec2 local);

template <class Handler>
bool Handles(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->Running() && dynamic_cast<Handler*>(component.get())) return true;
    }
    return false;
}

/// The object or its nearest ancestor that handles the event.
template <class Handler>
ObjectRef HandlerAbove(ObjectRef object) {
    while (object && !Handles<Handler>(*object)) object = object->Parent();
    return object;
}

void LogHandlerError(const std::exception& error);

/// Runs a handler on every running component of exactly this object; an error is logged. For example
/// `Pointer::Execute(hit.object, &PointerClickHandler::OnPointerClick, event)`.
template <class Handler>
void Execute(ObjectRef object, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        Handler* handler = dynamic_cast<Handler*>(component.Get());
        try {
            if (handler && component->Running()) (handler->*handle)(event);
        } catch (const std::exception& error) {
            LogHandlerError(error);
        }
    }
}

}  // namespace Pointer
}  // namespace reef
