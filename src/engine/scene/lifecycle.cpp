/*
 * Decides when components wake, start, run, stop and go, around one shared State. Changes of
 * activity pass through Refresh, which settles the flags of a whole subtree before it calls any
 * component; those that begin to run join the lists that Run walks, and wait in `unstarted` for
 * RunStarts. TearDown reuses Refresh to disable, then sends OnDestroy, turns the handles false and
 * moves the memory to the graveyard. DestroyDue and DestroyRoots empty the graveyard, so they
 * belong outside the components' own steps.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/prefetch.h"

namespace reef {
namespace {

// Destruction callbacks may make new objects, whose own callbacks may do the same; this ends a chain that never would.
constexpr int kMaxTearDownRounds = 32;
constexpr size_t kLookAhead = 6;

struct Doom {
    ObjectRef object;
    Ref<Component> component;
    double time;
};

struct State {
    std::vector<SceneObject*> roots;
    std::array<std::vector<Ref<Component>>, 3> stepLists;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> changed;  // a stack: a nested refresh works above its caller's entries
    std::vector<Doom> doomed;
    std::vector<std::unique_ptr<Tracked>> graveyard;  // freed at the frame's end: a method may still be running
    uint64_t revision = 1;
};

// Allocated once and never deleted, so static destructors that run at exit can still reach it.
State& TheState() {
    static State& state = *new State;
    return state;
}

uint8_t BitOf(Lifecycle::Step step) { return static_cast<uint8_t>(1 << static_cast<int>(step)); }

// Each corpse leaves the list before its destructor runs, so a destructor that adds to the
// graveyard finds it intact and the loop takes the addition too.
void EmptyGraveyard() {
    auto& graveyard = TheState().graveyard;
    while (!graveyard.empty()) {
        const std::unique_ptr<Tracked> corpse = std::move(graveyard.back());
        graveyard.pop_back();
    }
}

}  // namespace

std::vector<SceneObject*>& Lifecycle::Roots() { return TheState().roots; }

uint64_t Lifecycle::Revision() { return TheState().revision; }

void Lifecycle::NoteChange() { ++TheState().revision; }

// `activeInHierarchy` stays false even for an active object under an active parent. That
// difference is what a later Refresh detects and acts on.
SceneObject& Lifecycle::CreateDormant(std::string_view name, SceneObject* parent, bool active) {
    SceneObject& object = *new SceneObject;
    object.name = name;
    object.activeSelf = active;
    object.parent = parent;
    object.layer = parent ? parent->layer : 0;
    object.Siblings().push_back(&object);
    object.LayOut();
    NoteChange();
    return object;
}

Component& Lifecycle::AddDormant(SceneObject& object, const Class& type) {
    if (!type.create) Fail("{} lacks REEF_COMPONENT", type.name);
    auto* component = static_cast<Component*>(type.create());
    object.Adopt(component, type, false);
    return *component;
}

// The message reads the component after the step has run, even if the step destroyed it: the
// graveyard still holds its memory.
void Lifecycle::Call(Component& component, void (Component::*step)(), const char* stepName) {
    try {
        (component.*step)();
    } catch (const std::exception& error) {
        Log::Error("{}::{} of {}: {}", component.type->name, stepName, component.object->name, error.what());
    }
}

// Only collects the components, parents before children, because callbacks sent from here could
// change the lists being walked. An unchanged flag ends the descent: nothing below can differ,
// since a child's flag depends on its own setting and its parent's flag alone.
void Lifecycle::Propagate(SceneObject& object) {
    const bool active = object.activeSelf && (!object.parent || object.parent->activeInHierarchy);
    if (active == object.activeInHierarchy) return;
    object.activeInHierarchy = active;
    for (const auto& component : object.components) TheState().changed.emplace_back(component.get());
    for (SceneObject* child : object.children) Propagate(*child);
}

void Lifecycle::Refresh(SceneObject& root) {
    SceneObject* const roots[] = {&root};
    Refresh(roots);
}

void Lifecycle::Refresh(std::span<SceneObject* const> roots) {
    auto& changed = TheState().changed;
    const size_t first = changed.size();
    for (SceneObject* root : roots) Propagate(*root);
    NoteChange();
    // If entries 0 to 4 are ours and the callback for entry 2 activates an object with three
    // components, the nested call handles 5 to 7 and shrinks the stack back to 5 before this loop
    // goes on. Entries are handles because a callback may destroy a component further up.
    for (size_t i = first; i < changed.size(); ++i) {
        if (Component* component = changed[i].Get()) Refresh(*component);
    }
    changed.resize(first);
}

// Compares what the component should be with what it is, so repeated calls do no harm. Each flag
// is set before its callback, which keeps a nested refresh from sending it twice. Activity is
// asked anew after OnWake: if that deactivates the object, neither OnEnable nor OnDisable follows.
void Lifecycle::Refresh(Component& component) {
    const auto active = [&] { return component.object->activeInHierarchy && !component.dying; };
    if (active() && !component.awake) {
        component.awake = true;
        Call(component, &Component::OnWake, "OnWake");
    }
    if (!active() && component.hasRoutines) component.StopRoutines();
    const bool run = active() && component.enabled;
    if (run == component.running) return;
    component.running = run;
    NoteChange();
    if (!run) return Call(component, &Component::OnDisable, "OnDisable");

    if (!component.started) TheState().unstarted.emplace_back(component);
    for (const Step step : {Step::Fixed, Step::Update, Step::Late}) {
        // The steps have the bits 1, 2 and 4. A set bit in `listed` means that an entry is still
        // in that list, so switching off and on again between two sweeps adds no second one.
        if ((component.listed | component.unused) & BitOf(step)) continue;
        component.listed |= BitOf(step);
        TheState().stepLists[static_cast<size_t>(step)].emplace_back(component);
    }
    Call(component, &Component::OnEnable, "OnEnable");
}

void Lifecycle::NotifyRectChanged(SceneObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) {
        if (object.components[i]->awake) Call(*object.components[i], &Component::OnRectChanged, "OnRectChanged");
    }
}

void Lifecycle::RunStarts() {
    auto& unstarted = TheState().unstarted;
    // The size is read anew each time, so components enabled by an OnStart are started in this
    // same pass. One that is not running now is dropped; Refresh enters it again when it is next
    // enabled, as `started` is still false.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (!component || !component->running || component->started) continue;
        component->started = true;
        Call(*component, &Component::OnStart, "OnStart");
    }
    unstarted.clear();
}

void Lifecycle::Run(Step step) {
    static constexpr std::array kMethods{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    static constexpr std::array kNames{"FixedUpdate", "Update", "LateUpdate"};
    const auto index = static_cast<size_t>(step);
    auto& list = TheState().stepLists[index];
    // The count is fixed beforehand: components that join the list during the pass wait for the
    // next one.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (i + kLookAhead < count) Prefetch(list[i + kLookAhead].Get(), 3);
        // Reading `object` touches the component itself, which was prefetched four entries
        // earlier, at a distance of 6.
        if (const Component* next = i + 2 < count ? list[i + 2].Get() : nullptr) Prefetch(next->object, 5);
        Component* component = list[i].Get();
        if (component && component->running && component->started) Call(*component, kMethods[index], kNames[index]);
    }
    // Clearing the bit along with the entry is what allows Refresh to list the component again.
    std::erase_if(list, [bit = BitOf(step)](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (component && component->running && !(component->unused & bit)) return false;
        if (component) component->listed &= static_cast<uint8_t>(~bit);
        return true;
    });
}

void Lifecycle::MarkUnused(Component& component, Step step) { component.unused |= BitOf(step); }

void Lifecycle::Condemn(SceneObject& object, std::vector<Ref<Component>>& awake) {
    object.dying = true;
    for (const auto& component : object.components) {
        component->dying = true;
        if (component->awake) awake.emplace_back(component.get());
    }
    for (SceneObject* child : object.children) Condemn(*child, awake);
}

void Lifecycle::SendDestroy(Component& component) {
    if (std::exchange(component.awake, false)) Call(component, &Component::OnDestroy, "OnDestroy");
}

void Lifecycle::Bury(SceneObject& object) {
    for (SceneObject* child : std::exchange(object.children, {})) Bury(*child);
    for (const auto& component : object.components) component->Expire();
    object.Expire();
    object.parent = nullptr;
    object.activeInHierarchy = false;
    TheState().graveyard.emplace_back(&object);
}

// Every component is disabled before the first OnDestroy is sent. If an OnDestroy gives its object
// a new child whose component wakes, the second round condemns and ends that one, and the third
// finds nothing awake and stops. SendDestroy clears `awake`, so no component is collected again
// after its OnDestroy.
void Lifecycle::TearDown(std::span<const ObjectRef> objects) {
    std::vector<Ref<Component>> awake;
    for (int round = 0; round < kMaxTearDownRounds; ++round) {
        awake.clear();
        for (const ObjectRef& object : objects) {
            if (object) Condemn(*object, awake);
        }
        if (awake.empty()) break;
        for (const auto& component : awake) {
            if (component) Refresh(*component);
        }
        for (const auto& component : awake) {
            if (component) SendDestroy(*component);
        }
    }
    for (const ObjectRef& object : objects) {
        // A callback, or the burial of an ancestor earlier in the list, may already have buried
        // this object.
        if (!object) continue;
        auto& siblings = object->Siblings();
        siblings.erase(std::find(siblings.begin(), siblings.end(), object.Get()));
        Bury(*object);
    }
    NoteChange();
}

void Lifecycle::TearDown(Component& component) {
    component.dying = true;
    Refresh(component);
    SendDestroy(component);
    // OnDisable or OnDestroy may have destroyed this same component in a nested call, which has
    // then already moved it to the graveyard.
    if (!component.Lifetime().Alive()) return;
    component.Expire();
    auto& siblings = component.object->components;
    const auto held = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &component; });
    TheState().graveyard.push_back(std::move(*held));
    siblings.erase(held);
    if (component.AsDrawNode()) --component.object->drawNodes;
    NoteChange();
}

void Lifecycle::DestroyRoots(bool keptToo) {
    for (int round = 0; round < kMaxTearDownRounds; ++round) {
        // The roots are copied to handles because TearDown edits the root list. Further rounds
        // catch roots that destruction callbacks create.
        std::vector<ObjectRef> leaving;
        for (SceneObject* root : Roots()) {
            if (keptToo || !root->kept) leaving.emplace_back(root);
        }
        if (leaving.empty()) break;
        TearDown(leaving);
    }
    EmptyGraveyard();
}

void Lifecycle::DestroyDue() {
    auto& doomed = TheState().doomed;
    for (size_t i = 0; i < doomed.size(); ++i) {
        // A copy, since callbacks may call Destroy and reallocate the list. Entries they add
        // without a delay are already due and are reached by this same loop.
        const Doom doom = doomed[i];
        if (doom.time > Time::Now()) continue;
        DestroyNow(doom.object);
        DestroyNow(doom.component);
    }
    std::erase_if(doomed, [](const Doom& doom) { return !doom.object && !doom.component; });
    EmptyGraveyard();
}

void Destroy(SceneObject& object, float seconds) { TheState().doomed.push_back({object, {}, Time::Now() + seconds}); }

void Destroy(Component& component, float seconds) {
    TheState().doomed.push_back({{}, component, Time::Now() + seconds});
}

void DestroyNow(SceneObject& object) {
    const ObjectRef objects[] = {object};
    Lifecycle::TearDown(objects);
}

void DestroyNow(Component& component) { Lifecycle::TearDown(component); }

}  // namespace reef
