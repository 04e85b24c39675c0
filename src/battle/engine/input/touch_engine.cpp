#include "battle/engine/input/touch_engine.h"

#include "battle/engine/position.h"
#include "engine/render/input.h"
#include "ui/widgets/touch_watchers.h"

namespace reef {
namespace {

std::vector<Ref<TouchListener>> listeners;

enum class Walk { UntilSwallowed, All, AllFromTheBack };

/// Visits the enabled listeners. They may add and remove listeners meanwhile.
template <class Visit>
void ForListeners(Walk walk, const Visit& visit) {
    std::vector<Ref<TouchListener>> held = listeners;
    if (walk == Walk::AllFromTheBack) std::reverse(held.begin(), held.end());
    for (const Ref<TouchListener>& listener : held) {
        if (!listener || !listener->enable) continue;
        const bool stops = listener->swallow && walk == Walk::UntilSwallowed;
        visit(*listener);
        if (stops) return;
    }
}

void EndTouch(Walk walk, Vec2 point) {
    ForListeners(walk, [&](TouchListener& listener) {
        if (std::exchange(listener.pass, false)) listener.onTouchEnd(point);
    });
}

}  // namespace

void TouchEngine::Add(TouchListener& listener) {
    Remove(listener);
    listeners.insert(listeners.begin(), listener);
}

void TouchEngine::Remove(TouchListener& listener) {
    std::erase_if(listeners, [&](const Ref<TouchListener>& held) { return !held || held.Get() == &listener; });
}

void TouchEngine::OnPointerDown(const PointerEvent& event) {
    isDown = true;
    ForListeners(Walk::UntilSwallowed, [&](TouchListener& listener) {
        if (listener.onTouchBegin) listener.pass = listener.onTouchBegin(Position::Screen2UI(event.position));
    });
    UITouchEffect::colliderTouched = true;
}

void TouchEngine::OnDrag(const PointerEvent& event) {
    ForListeners(Walk::UntilSwallowed, [&](TouchListener& listener) {
        if (listener.pass) listener.onTouchMove(Position::Screen2UI(event.position));
    });
}

void TouchEngine::OnPointerUp(const PointerEvent& event) {
    isDown = false;
    EndTouch(Walk::AllFromTheBack, Position::Screen2UI(event.position));
}

void TouchEngine::OnPointerClick(const PointerEvent& event) {
    ForListeners(Walk::All, [&](TouchListener& listener) { listener.onClick(Position::Screen2UI(event.position)); });
}

void TouchEngine::Update() {
    // The release was lost, as when the window loses the mouse.
    if (isDown && !Input::PointerHeld()) {
        isDown = false;
        EndTouch(Walk::UntilSwallowed, Vec2(0));
    }
}

REEF_COMPONENT(TouchEngine);

}  // namespace reef
