/*
 * Handles a scene object's place in the tree, the searches through it and the attaching of
 * components. Edits change the parent pointer, sibling list or flag first and then turn to
 * Lifecycle, where Refresh sends the callbacks that follow from a change of activity and
 * NoteChange raises the scene's revision. Siblings lets the same code serve roots, which have no
 * parent and stand in Lifecycle's list.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/lifecycle.h"

namespace reef {
namespace {

constexpr int kLayerCount = 32;
int liveObjects = 0;

}  // namespace

// The first new name gets 6, the next 7, and the 27th fails because 31 is taken. Numbers depend on
// the order of first use, so they are no good for storing between runs.
int LayerNumber(std::string_view name) {
    constexpr int kFirstFree = 6;
    static std::vector<std::string> names;
    if (name == "Default") return 0;
    if (name == "UI") return 5;
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        if (kFirstFree + names.size() == kLayerCount) Fail("there is no room for the layer \"{}\"", name);
        found = names.emplace(names.end(), name);
    }
    return kFirstFree + static_cast<int>(found - names.begin());
}

SceneObject::SceneObject() { ++liveObjects; }

SceneObject::~SceneObject() {
    // Left to the compiler, members die in reverse order, and the name would be gone before the
    // components' destructors run.
    components.clear();
    --liveObjects;
}

int SceneObject::LiveCount() { return liveObjects; }

ObjectRef SceneObject::Create(std::string_view name, ObjectRef parent) {
    SceneObject& object = Lifecycle::CreateDormant(name, parent.Get(), true);
    Lifecycle::Refresh(object);
    return object;
}

void SceneObject::SetLayer(int number) {
    if (number < 0 || number >= kLayerCount) Fail("there is no layer {}", number);
    layer = number;
    Lifecycle::NoteChange();
}

std::string SceneObject::Path() const { return (parent ? parent->Path() : "") + "/" + name; }

void SceneObject::SetActive(bool active) {
    // Under an inactive parent the new setting is only stored: Propagate sees no change in the
    // hierarchy, and no component is called.
    if (active == activeSelf || !Lifetime().Alive()) return;
    activeSelf = active;
    Lifecycle::Refresh(*this);
}

std::vector<SceneObject*>& SceneObject::Siblings() const { return parent ? parent->children : Lifecycle::Roots(); }

void SceneObject::SetParent(ObjectRef newParent, Keep keep) {
    if (dying || newParent.Get() == parent) return;
    // A loop in the tree would send the recursive walks, such as Path and IsInside, round without
    // end.
    if (newParent && newParent->IsInside(*this)) Fail("{} cannot go inside itself", name);
    // Must be read before the parent changes, as they are worked out through it.
    const Vec3 worldPosition = Position(), worldScale = WorldScale();
    const Quat worldRotation = Rotation();

    Siblings().erase(Siblings().begin() + SiblingIndex());
    parent = newParent.Get();
    Siblings().push_back(this);
    kept = false;
    MarkMoved();
    LayOut();

    if (keep == Keep::World) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. An axis the
            // parent flattens to 0 cannot be divided out and keeps its local scale.
            if (inherited[axis] != 0) scale[axis] = worldScale[axis] / inherited[axis];
        }
    }
    Lifecycle::Refresh(*this);
}

ObjectRef SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Fail("{} has no child {}", name, index);
    return children[static_cast<size_t>(index)];
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::find(Siblings().begin(), Siblings().end(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!Lifetime().Alive()) return;
    auto& siblings = Siblings();
    siblings.erase(siblings.begin() + SiblingIndex());
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C.
    // SetAsLastSibling passes 3 there, which is clamped to 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    Lifecycle::NoteChange();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

ObjectRef SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // Siblings may share a name: if the first "a" has no "b", the search for "a/b" goes on to
        // the next "a".
        if (const ObjectRef found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

ObjectRef SceneObject::FindDeep(std::string_view path) const {
    std::vector<const SceneObject*> queue{this};
    // The queue grows as it is walked, level by level, so a shallower match wins over a deeper
    // one. The starting object's own name is not tested.
    for (size_t i = 0; i < queue.size(); ++i) {
        const SceneObject* object = queue[i];
        if (const ObjectRef found = object->Find(path)) return found;
        queue.insert(queue.end(), object->children.begin(), object->children.end());
    }
    return nullptr;
}

void SceneObject::DestroyChildren() {
    // Destroy only makes an entry for later, so `children` does not change under this loop.
    for (SceneObject* child : children) Destroy(*child);
}

// Takes ownership. The back pointer and class must be set before Refresh, whose callbacks rely on
// both.
void SceneObject::Adopt(Component* component, const Class& type, bool wake) {
    component->object = this;
    component->type = &type;
    components.emplace_back(component);
    if (component->AsDrawNode()) ++drawNodes;
    if (wake) Lifecycle::Refresh(*component);
}

Ref<Component> SceneObject::AddComponent(std::string_view className) {
    const Class* type = Classes::Find(className);
    if (!type) Fail("unknown component \"{}\"", className);
    const Ref<Component> component = Lifecycle::AddDormant(*this, *type);
    Lifecycle::Refresh(*component);
    return component;
}

// A base class's name also finds components derived from it. An unknown name gives null here,
// whereas AddComponent throws.
Ref<Component> SceneObject::GetComponent(std::string_view className) const {
    const Class* wanted = Classes::Find(className);
    if (!wanted) return nullptr;
    for (const auto& component : components) {
        const auto& bases = component->type->bases;
        const auto isWanted = [&](const auto& base) { return *base.first == *wanted->id; };
        if (component->type == wanted || std::any_of(bases.begin(), bases.end(), isWanted)) return component.get();
    }
    return nullptr;
}

// With a list to fill, the result is always null, which keeps the recursion going through the
// whole scope; without one, the first match ends it. An object switched off by its own flag hides
// its entire branch unless inactive ones are included.
void* SceneObject::Search(Scope scope, bool includeInactive, Caster cast, std::vector<void*>* all) const {
    if (!includeInactive && !activeSelf) return nullptr;
    for (const auto& component : components) {
        void* match = cast(component.get());
        if (match && !all) return match;
        if (match) all->push_back(match);
    }
    if (scope == Scope::Ancestors && parent) return parent->Search(scope, includeInactive, cast, all);
    if (scope == Scope::Descendants) {
        for (const SceneObject* child : children) {
            if (void* match = child->Search(scope, includeInactive, cast, all)) return match;
        }
    }
    return nullptr;
}

}  // namespace reef
