#pragma once

#include "engine/base/members.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace reef {

class DrawNode;

/// A behaviour on a scene object. An error thrown by any of its steps is logged, and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static void Describe(Members<Component>& m);

    /// Not yet available in a constructor: use OnWake.
    SceneObject& Object() const { return *object; }
    const Class& GetClass() const { return *type; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Between OnEnable and OnDisable: enabled, on an object that is active in the hierarchy.
    bool Running() const { return running; }

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    // Delayed calls take a method (`&Dock::Refresh`) or a closure, run on scaled time after the updates, fire on
    // inactive objects too, and die with the component.
    template <class F>
    void CallAfter(float seconds, F step) {
        Schedule(seconds, -1, Bind(std::move(step)));
    }
    template <class F>
    void CallEvery(float firstSeconds, float intervalSeconds, F step) {
        Schedule(firstSeconds, intervalSeconds < 0 ? 0 : intervalSeconds, Bind(std::move(step)));
    }
    /// Cancels every pending call of the method.
    template <class T>
    void CancelCall(void (T::*method)()) {
        Cancel(Bind(method));
    }
    void CancelCalls();
    template <class T>
    bool IsCallPending(void (T::*method)()) {
        return IsPending(Bind(method));
    }

    /// Runs the routine to its first wait at once and returns its id. It ends with the component or when the object is
    /// deactivated.
    int StartRoutine(Routine routine);
    void StopRoutine(int id);
    void StopRoutines();

    /// Saves the walk that draws the scene a dynamic cast for every component.
    virtual DrawNode* AsDrawNode() { return nullptr; }

protected:
    /// Once, when the object is first active; a template's fields are set by then.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first update, so whoever made the object has had time to fill it in.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    /// The object's rectangle has changed its size or pivot.
    virtual void OnRectChanged() {}

private:
    friend class SceneObject;
    friend class Lifecycle;

    // The defaults take the component off the list of that step, so one that does not override it costs nothing.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    template <class T, class R>
    Callback<void()> Bind(R (T::*method)()) {
        return {static_cast<T*>(this), method};
    }
    template <class F>
    Callback<void()> Bind(F closure) {
        return {this, std::move(closure)};
    }
    void Schedule(float seconds, float interval, Callback<void()> step);
    void Cancel(const Callback<void()>& step);
    bool IsPending(const Callback<void()>& step) const;

    SceneObject* object = nullptr;
    const Class* type = nullptr;
    bool enabled = true, awake = false, running = false, started = false, dying = false;
    bool hasRoutines = false;
    uint8_t listed = 0, unused = 0;  // one bit for each per-frame step
};

bool RegisterComponent(const Class& type, Tracked* (*create)());

}  // namespace reef

/// Lets templates and scripts create a component by its class name. One line in its .cpp file.
#define REEF_COMPONENT(Name)                                     \
    [[maybe_unused]] static const bool REEF_UNIQUE(kComponent) = \
        ::reef::RegisterComponent(::reef::ClassOf<Name>(), []() -> ::reef::Tracked* { return new Name; })
