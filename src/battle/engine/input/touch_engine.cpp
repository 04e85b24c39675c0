/*
 * Hands pointer events, turned into UI coordinates, to a shared list of listeners, the latest
 * added first. At a press each listener reached answers whether it wants the touch; the answer,
 * kept in its pass flag, decides whether drags and the end come to it. Presses and drags stop at
 * the first listener that swallows, while clicks and releases go to all enabled ones. Update ends
 * a touch whose release was lost. The rest lets scripts own a listener through a component.
 */
#include "battle/engine/input/touch_engine.h"

#include "battle/engine/position.h"
#include "engine/render/input.h"
#include "ui/widgets/touch_watchers.h"

namespace reef {
namespace {

// Entries can turn empty while they are listed. A walk skips those, and the next Add or Remove
// drops them.
std::vector<Ref<TouchListener>> listeners;

enum class Walk { UntilSwallowed, All, AllFromTheBack };

/// Visits the enabled listeners. They may add and remove listeners meanwhile.
template <class Visit>
void ForListeners(Walk walk, const Visit& visit) {
    // The walk runs over a copy, since a callback that adds or removes would upset a loop over the
    // list itself. A listener added meanwhile waits for the next event; one removed is still
    // visited if it exists and is enabled.
    std::vector<Ref<TouchListener>> held = listeners;
    if (walk == Walk::AllFromTheBack) std::reverse(held.begin(), held.end());
    for (const Ref<TouchListener>& listener : held) {
        if (!listener || !listener->enable) continue;
        // Read before the visit, because the callback may change the listener or even end it.
        const bool stops = listener->swallow && walk == Walk::UntilSwallowed;
        visit(*listener);
        if (stops) return;
    }
}

void EndTouch(Walk walk, Vec2 point) {
    ForListeners(walk, [&](TouchListener& listener) {
        // The flag is cleared before the callback runs, so one accepted press brings at most one
        // end.
        if (std::exchange(listener.pass, false)) listener.onTouchEnd(point);
    });
}

}  // namespace

void TouchEngine::Add(TouchListener& listener) {
    // Adding a listener again moves it to the front instead of having it called twice. After A, B
    // and A again, the order is A, B.
    Remove(listener);
    listeners.insert(listeners.begin(), listener);
}

void TouchEngine::Remove(TouchListener& listener) {
    std::erase_if(listeners, [&](const Ref<TouchListener>& held) { return !held || held.Get() == &listener; });
}

void TouchEngine::OnPointerDown(const PointerEvent& event) {
    isDown = true;
    lastPoint = Position::Screen2UI(event.position);
    ForListeners(Walk::UntilSwallowed, [&](TouchListener& listener) {
        // A listener without this callback keeps the pass that it had, which a script can set
        // itself.
        if (listener.onTouchBegin) listener.pass = listener.onTouchBegin(lastPoint);
    });
    UITouchEffect::colliderTouched = true;
}

void TouchEngine::OnDrag(const PointerEvent& event) {
    lastPoint = Position::Screen2UI(event.position);
    ForListeners(Walk::UntilSwallowed, [&](TouchListener& listener) {
        if (listener.pass) listener.onTouchMove(lastPoint);
    });
}

void TouchEngine::OnPointerUp(const PointerEvent& event) {
    isDown = false;
    // Swallowing is ignored here, so a listener that took the press gets its end even if one in
    // front has begun to swallow since. Those added first hear it first.
    EndTouch(Walk::AllFromTheBack, Position::Screen2UI(event.position));
}

void TouchEngine::OnPointerClick(const PointerEvent& event) {
    // Neither pass nor swallow holds a click back: a listener that refused the press is still
    // told.
    ForListeners(Walk::All, [&](TouchListener& listener) { listener.onClick(Position::Screen2UI(event.position)); });
}

void TouchEngine::Update() {
    // The release was lost, as when the window loses the mouse: the touch ends where it was last seen, so that what
    // fires on its end goes where it was aimed.
    if (isDown && !Input::PointerHeld()) {
        isDown = false;
        EndTouch(Walk::UntilSwallowed, lastPoint);
    }
}

REEF_COMPONENT(TouchEngine);

namespace {

/// A script's listener is a component, so that it ends with the object that it is made for.
class ScriptTouchListener final : public Component {
public:
    static void Describe(Members<ScriptTouchListener>& m) {
        m.Base<Component>();
        Forward<&TouchListener::enable>(m, "enable");
        Forward<&TouchListener::pass>(m, "pass");
        Forward<&TouchListener::swallow>(m, "swallow");
        Forward<&TouchListener::onTouchBegin>(m, "onTouchBegin");
        Forward<&TouchListener::onTouchMove>(m, "onTouchMove");
        Forward<&TouchListener::onTouchEnd>(m, "onTouchEnd");
        Forward<&TouchListener::onClick>(m, "onClick");
    }

    TouchListener listener;

private:
    template <auto kField>
    static void Forward(Members<ScriptTouchListener>& m, std::string_view name) {
        using Field = std::remove_reference_t<decltype(listener.*kField)>;
        // The field is a template argument, so the lambdas capture nothing and the plus sign can
        // turn them into plain function pointers. One pair is made for each forwarded field.
        m.Property(
            name, +[](ScriptTouchListener& self) { return self.listener.*kField; },
            +[](ScriptTouchListener& self, Field value) { self.listener.*kField = std::move(value); });
    }
};

REEF_COMPONENT(ScriptTouchListener);

}  // namespace

REEF_EXPOSE(TouchListener, s) {
    s.Function(
        "New", +[](ObjectRef owner) { return owner->AddComponent<ScriptTouchListener>(); });
}

REEF_EXPOSE(TouchEngine, s) {
    // Scripts pass the component, but the list refers to the listener inside it, so Remove finds
    // the same entry that Add made.
    s.Function(
        "Add", +[](ScriptTouchListener& held) { TouchEngine::Add(held.listener); });
    s.Function(
        "Remove", +[](ScriptTouchListener& held) { TouchEngine::Remove(held.listener); });
}

}  // namespace reef
