/*
 * Turns input events into calls on the handlers under the pointer. DispatchPointer keeps one
 * Gesture across frames, from press to release. The press picks the objects for the down, up,
 * click and drag calls, and these stay the receivers wherever the pointer goes, until a drag takes
 * over from the others. Enter and exit calls follow the pointer while the press lasts; the wheel
 * needs no press.
 */
#include "engine/widgets/pointer.h"

#include "engine/base/error.h"
#include "engine/render/canvas.h"
#include "engine/render/input.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

using Pointer::Execute;
using Pointer::HandlerAbove;

constexpr float kDragThreshold = 10;  // UI units

RaycastHit Frontmost(Vec2 screen) {
    // The first hit is taken as the frontmost, so this relies on the order of RaycastAll.
    const std::vector<RaycastHit> hits = Pointer::RaycastAll(screen);
    return hits.empty() ? RaycastHit{} : hits.front();
}

/// One press, from the pointer going down until it comes up.
class Gesture {
public:
    explicit Gesture(Vec2 position) {
        event.position = event.pressPosition = position;
        event.current = event.pressed = Frontmost(position);
        ObjectRef hit = event.pressed.object;
        clicked = HandlerAbove<PointerClickHandler>(hit);
        dragged = HandlerAbove<DragHandler>(hit);
        pressed = HandlerAbove<PointerDownHandler>(hit);
        // Without a down handler the click target stands in, then the nearest object that wants
        // the release, so OnPointerUp still finds its receiver.
        if (!pressed) pressed = clicked ? clicked : HandlerAbove<PointerUpHandler>(hit);

        Hover(hit);
        Execute(pressed, &PointerDownHandler::OnPointerDown, event);
        Execute(dragged, &DragHandler::OnGrab, event);
    }

    void MoveTo(Vec2 position) {
        if (position == event.position) return;
        event.delta = position - event.position;
        event.position = position;
        event.current = Frontmost(position);
        Hover(event.current.object);
        if (!event.dragging && IsDragFarEnough()) BeginDrag();
        if (event.dragging) Execute(dragged, &DragHandler::OnDrag, event);
    }

    void Release(Vec2 position) {
        // The last stretch may still start a drag and so cancel the click. MoveTo returns early if
        // the pointer stood still, so the hit is looked up again in case the scene has changed
        // beneath it.
        MoveTo(position);
        event.current = Frontmost(position);
        // Settled before OnPointerUp runs, as that handler may change what lies there.
        const bool isClick = clicked && HandlerAbove<PointerClickHandler>(event.current.object) == clicked;
        Execute(pressed, &PointerUpHandler::OnPointerUp, event);
        if (isClick) Execute(clicked, &PointerClickHandler::OnPointerClick, event);
        if (event.dragging) Execute(dragged, &DragHandler::OnEndDrag, event);
    }

private:
    bool IsDragFarEnough() const {
        if (!dragged) return false;
        for (const auto& component : dragged->Components()) {
            const auto* handler = dynamic_cast<const DragHandler*>(component.get());
            if (handler && handler->DragsAtOnce()) return true;
        }
        // The threshold is scaled from UI units: at a factor of 2 the pointer has to travel 20 on
        // the screen.
        return glm::distance(event.position, event.pressPosition) >= kDragThreshold * Canvas::ScaleFactor();
    }

    void BeginDrag() {
        event.dragging = true;
        // A drag takes the press over. A click target on another object gets no click, and a
        // pressed one gets its OnPointerUp now and is cleared, so that Release does not send it a
        // second.
        if (clicked != dragged) clicked = nullptr;
        if (pressed != dragged) Execute(std::exchange(pressed, nullptr), &PointerUpHandler::OnPointerUp, event);
        Execute(dragged, &DragHandler::OnBeginDrag, event);
    }

    void Hover(ObjectRef target) {
        std::vector<ObjectRef> now;
        for (; target; target = target->Parent()) now.push_back(target);
        // Stored before the handlers run. Moving between two children of a panel exits one and
        // enters the other; the panel is in both lists and hears nothing.
        const std::vector<ObjectRef> before = std::exchange(hovered, now);
        for (const ObjectRef& object : before) {
            if (std::ranges::find(now, object) == now.end()) Execute(object, &PointerExitHandler::OnPointerExit, event);
        }
        for (const ObjectRef& object : now) {
            if (std::ranges::find(before, object) == before.end())
                Execute(object, &PointerEnterHandler::OnPointerEnter, event);
        }
    }

    PointerEvent event;
    ObjectRef pressed, clicked, dragged;
    std::vector<ObjectRef> hovered;
};

void TurnWheel(Vec2 notches) {
    const Vec2 position = Input::PointerPosition();
    const PointerEvent event{.position = position, .wheel = notches, .current = Frontmost(position)};
    Execute(HandlerAbove<WheelHandler>(event.current.object), &WheelHandler::OnWheel, event);
}

void DispatchPointer() {
    static std::optional<Gesture> gesture;
    for (const InputEvent& input : Input::Events()) {
        if (input.kind == InputEvent::Kind::PointerDown || input.kind == InputEvent::Kind::PointerUp) {
            // The slot is emptied before the handlers run. A second press with no release between
            // ends the earlier gesture here too.
            if (gesture) std::exchange(gesture, std::nullopt)->Release(input.position);
            if (input.kind == InputEvent::Kind::PointerDown) gesture.emplace(input.position);
        }
    }
    // Moves come after the events and once a frame, to the latest position; a press and release
    // within one frame have both been handled by then.
    if (gesture) gesture->MoveTo(Input::PointerPosition());
    if (Input::Wheel() != Vec2(0)) TurnWheel(Input::Wheel());
}

[[maybe_unused]] const bool kJoined = World::Join(World::Phase::Input, &DispatchPointer);

}  // namespace

void PointerEvent::Describe(Members<PointerEvent>& m) {
    m.Field("position", &PointerEvent::position);
    m.Field("pressPosition", &PointerEvent::pressPosition);
    m.Field("delta", &PointerEvent::delta);
    m.Field("dragging", &PointerEvent::dragging);
    m.Property(
        "target", +[](PointerEvent& self) { return self.current.object; });
}

void Pointer::LogHandlerError(const std::exception& error) { LogCaught("Pointer", error); }

}  // namespace reef
