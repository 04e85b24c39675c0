/*
 * Describes the members that components share, completes each registered class with them, and
 * converts handles between an object and its components.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

namespace reef {

void Component::Describe(Members<Component>& m) {
    m.Property("enabled", &Component::Enabled, &Component::SetEnabled);
    m.Property("object", &Component::Object);
    m.Method(
        "CallAfter", +[](Component& self, float seconds, Callback<void()> step) { self.CallAfter(seconds, step); });
    m.Method(
        "CallEvery", +[](Component& self, float first, float interval, Callback<void()> step) {
            self.CallEvery(first, interval, step);
        });
    m.Method("CancelCalls", &Component::CancelCalls);
}

void Component::SetEnabled(bool on) {
    // The flag is stored first, so that Refresh works from the new value.
    enabled = on;
    Lifecycle::Refresh(*this);
}

// This body runs when a class does not override the step, and marks the step as unused for that
// component. The same holds for the two below.
void Component::FixedUpdate() { Lifecycle::MarkUnused(*this, Lifecycle::Step::Fixed); }

void Component::Update() { Lifecycle::MarkUnused(*this, Lifecycle::Step::Update); }

void Component::LateUpdate() { Lifecycle::MarkUnused(*this, Lifecycle::Step::Late); }

bool RegisterComponent(const Class& type, Tracked* (*create)()) {
    Class& description = const_cast<Class&>(type);
    description.create = create;
    // Every component has the common members, whether or not its Describe names a base.
    if (!type.FindField("object")) {
        // Reached only when Describe did not bring in the base, so the common members are not
        // listed twice. They go in front of the class's own.
        const Class& common = ClassOf<Component>();
        description.fields.insert(description.fields.begin(), common.fields.begin(), common.fields.end());
        description.methods.insert(description.methods.begin(), common.methods.begin(), common.methods.end());
    }
    return true;
}

// Tries the given thing itself, then its object, then that object's components in order, returning
// the first that fits. A component given where a sibling's type is wanted thus yields the sibling.
// A null handle is returned as null.
Tracked* HandleAs(const Value& value, const Type& wanted) {
    Tracked* given = value.Handle();
    if (!given || wanted.accepts(*given)) return given;
    const auto* sibling = dynamic_cast<Component*>(given);
    if (SceneObject* object = sibling ? &sibling->Object() : dynamic_cast<SceneObject*>(given)) {
        if (wanted.accepts(*object)) return object;
        for (const auto& component : object->Components()) {
            if (wanted.accepts(*component)) return component.get();
        }
    }
    value.Mismatch(*wanted.id);
}

}  // namespace reef
