#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

/// The current scene with the objects kept from earlier ones, and the frame that drives them.
namespace reef::World {

/// A frame, in order: a requested scene loads; Input; starts; fixed updates; updates; delayed calls and routines;
/// Animate; late updates; destruction; Layout. The program draws after that.
enum class Phase { Input, Animate, Layout };

/// Runs `step` in that phase of every frame, in the order of joining. May be called from a static initialiser.
bool Join(Phase phase, Callback<void()> step);

/// Runs one frame that took `seconds` of real time.
void Step(float seconds);

/// At the start of the next frame, destroys all that is not kept and instantiates the template "scenes/<name>".
void LoadScene(std::string_view name);
bool SceneLoadPending();
const std::string& SceneName();
/// Raised with the scene's name once its objects have woken.
Signal<std::string>& SceneLoaded();

/// The object becomes a root and survives scene changes.
void KeepAcrossScenes(SceneObject& object);

/// Destroys everything, kept objects too.
void Clear();
/// Raised at the end of each Clear, for what keeps state about the world as a whole.
Signal<>& Cleared();

std::span<SceneObject* const> Roots();

/// An active object by name or path, anywhere; a leading "/" starts at the roots.
ObjectRef Find(std::string_view path);
ObjectRef FindWithTag(std::string_view tag);

/// The first such component on an active object.
template <class T>
Ref<T> FindComponent() {
    for (const SceneObject* root : Roots()) {
        if (const Ref<T> found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

/// Changes whenever an object is activated, deactivated, moved in the hierarchy or put on another layer, and whenever a
/// component is enabled or disabled.
uint64_t HierarchyRevision();

}  // namespace reef::World
