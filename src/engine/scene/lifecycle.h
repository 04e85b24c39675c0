#pragma once

#include "engine/scene/component.h"

namespace reef {

/// The scene's own business: which of a component's steps is due, and when objects really go. Not for game code.
class Lifecycle {
public:
    enum class Step { Fixed, Update, Late };

    static std::vector<SceneObject*>& Roots();
    static uint64_t Revision();
    static void NoteChange();

    /// An object that stays dormant, whatever is added to it, until Refresh is called on it or an ancestor.
    static SceneObject& CreateDormant(std::string_view name, SceneObject* parent, bool active);
    static Component& AddDormant(SceneObject& object, const Class& type);

    /// Brings a subtree's active flags up to date, then wakes, enables or disables its components.
    static void Refresh(SceneObject& root);
    static void Refresh(std::span<SceneObject* const> roots);
    static void Refresh(Component& component);
    static void NotifyRectChanged(SceneObject& object);

    static void RunStarts();
    static void Run(Step step);
    static void MarkUnused(Component& component, Step step);

    static void Keep(SceneObject& object) { object.kept = true; }
    static void DestroyRoots(bool keptToo);
    static void DestroyDue();
    static void TearDown(std::span<const ObjectRef> objects);
    static void TearDown(Component& component);

private:
    static void Propagate(SceneObject& object);
    static void Condemn(SceneObject& object, std::vector<Ref<Component>>& awake);
    static void SendDestroy(Component& component);
    static void Bury(SceneObject& object);
    static void Call(Component& component, void (Component::*step)(), const char* stepName);
};

/// Fires the delayed calls that are due and resumes the routines whose wait is over.
void RunDelayedCalls();
void RunRoutines();
/// How many delayed calls wait, and how many routines run.
size_t PendingCallCount();
size_t RoutineCount();

}  // namespace reef
