#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/members.h"
#include "engine/base/ref.h"

namespace reef {

class Component;
class SceneObject;
using ObjectRef = Ref<SceneObject>;

/// The number (0 to 31) of a named layer, for cameras' masks. "Default" is 0 and "UI" 5; other names get theirs on
/// first use.
int LayerNumber(std::string_view name);

/// What stays the same when an object gets another parent.
enum class Keep { Local, World };

/// A node of the scene: a transform with a rectangle, its components and its children. The scene owns it.
class alignas(64) SceneObject final : public Tracked {
public:
    static ObjectRef Create(std::string_view name, ObjectRef parent = {});
    static void Describe(Members<SceneObject>& m);
    static int LiveCount();

    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string_view text) { name = text; }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view text) { tag = text; }
    int Layer() const { return layer; }
    void SetLayer(int number);
    /// "/main_canvas/header/gold"
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy. The spans are good only until the hierarchy changes.
    ObjectRef Parent() const { return parent; }
    void SetParent(ObjectRef newParent, Keep keep = Keep::Local);
    std::span<SceneObject* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws for a bad index.
    ObjectRef Child(int index) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True also for the object itself.
    bool IsInside(const SceneObject& ancestor) const;
    /// The child at a path such as "anchor/title", active or not.
    ObjectRef Find(std::string_view path) const;
    /// The nearest descendant of that name (or the start of that path), active or not.
    ObjectRef FindDeep(std::string_view path) const;
    /// Destroys them at the end of the frame.
    void DestroyChildren();

    // Transform. A Vec2 leaves z as it is.
    const Vec3& LocalPosition() const { return position; }
    void SetLocalPosition(Vec3 local);
    void SetLocalPosition(Vec2 local) { SetLocalPosition(Vec3(local, position.z)); }
    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 world);
    void SetPosition(Vec2 world) { SetPosition(Vec3(world, Position().z)); }
    const Vec3& LocalScale() const { return scale; }
    void SetLocalScale(Vec3 factors);
    void SetLocalScale(float factor) { SetLocalScale(Vec3(factor)); }
    Vec3 WorldScale() const;
    const Quat& LocalRotation() const { return rotation; }
    void SetLocalRotation(Quat local);
    Quat Rotation() const;
    void SetRotation(Quat world);
    /// Degrees, applied about z, then x, then y, and read back in 0 to 360.
    Vec3 LocalEuler() const;
    void SetLocalEuler(Vec3 degrees);
    Vec3 Euler() const;
    void SetEuler(Vec3 degrees);
    /// The common case: a turn about z alone.
    float LocalAngle() const { return LocalEuler().z; }
    void SetLocalAngle(float degrees) { SetLocalEuler({0, 0, degrees}); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    const Mat4& WorldMatrix() const {
        if (checkedAt != transformEpoch) Revalidate();
        return world;
    }
    Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Rectangle. The anchors are fractions of the parent's rectangle (the centre by default), the pivot of the own one.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 fraction);
    /// The pivot's place relative to the anchors.
    Vec2 AnchoredPosition() const { return Vec2(position) - anchorPoint; }
    void SetAnchoredPosition(Vec2 offset) { SetLocalPosition(anchorPoint + offset); }
    /// The size beyond the span of the anchors; the size itself when the anchors meet.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return size; }
    void SetSize(Vec2 wanted) { SetSizeDelta(sizeDelta + wanted - size); }
    /// The lower-left and upper-right corners relative to their anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + sizeDelta * (1.f - pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// In the object's own space.
    Rect LocalRect() const { return {-size * pivot, size * (1.f - pivot)}; }

    // Components. T may be any base class or interface of one; searches of the tree begin with this object.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    /// How many of them take part in drawing, so that the walk that draws can pass over the others unread.
    int DrawNodeCount() const { return drawNodes; }
    /// On an active object the component wakes and is enabled before this returns.
    template <class T>
    Ref<T> AddComponent() {
        T* component = new T;
        const Ref<T> ref = component;
        Adopt(component, ClassOf<T>(), true);
        return ref;
    }
    /// Throws for a name without REEF_COMPONENT.
    Ref<Component> AddComponent(std::string_view className);
    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(Search(Scope::Self, true, &Cast<T>));
    }
    Ref<Component> GetComponent(std::string_view className) const;
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(Search(Scope::Ancestors, true, &Cast<T>));
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(Search(Scope::Descendants, includeInactive, &Cast<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Collect<T>(Scope::Self, true);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Collect<T>(Scope::Descendants, includeInactive);
    }
    /// The component of the child at a path.
    template <class T>
    Ref<T> Find(std::string_view path) const {
        const ObjectRef child = Find(path);
        return child ? child->GetComponent<T>() : nullptr;
    }

private:
    friend class Lifecycle;

    enum class Scope { Self, Ancestors, Descendants };
    using Caster = void* (*)(Component*);

    SceneObject();

    /// A class that nothing derives from is the component's own class or none of its bases: its type says so without
    /// the walk over the bases that a dynamic_cast makes. A search of a large tree casts every component in it.
    template <class T>
    static void* Cast(Component* component) {
        if constexpr (std::is_final_v<T>) {
            return component && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }
    template <class T>
    std::vector<Ref<T>> Collect(Scope scope, bool includeInactive) const {
        std::vector<void*> found;
        Search(scope, includeInactive, &Cast<T>, &found);
        std::vector<Ref<T>> refs;
        for (void* component : found) refs.emplace_back(static_cast<T*>(component));
        return refs;
    }
    /// Returns the first match, or puts them `all` in a list.
    void* Search(Scope scope, bool includeInactive, Caster cast, std::vector<void*>* all = nullptr) const;
    void Adopt(Component* component, const Class& type, bool wake);

    std::vector<SceneObject*>& Siblings() const;
    void MarkMoved();
    void Revalidate() const;
    void RefreshWorldMatrix() const;
    static void RestartEpochs();
    void LayOut(bool pivotChanged = false);

    /// Counts the changes of every object's own transform, so that a world matrix can be known good without looking
    /// further while nothing has moved.
    static inline uint32_t transformEpoch = 1;

    // The walks over the tree that run every frame read only the first cache line. The world matrix fills the
    // second, and the third holds what a drawn object adds to that.
    // A world matrix is worked out when it is asked for, not when an ancestor moves: `moved` says that the object's
    // own transform has changed since, and the matrix holds until its parent's is worked out later than it was. Both
    // are checked at most once an epoch (`checkedAt`); `changedAt` is the epoch in which it was last worked out.
    mutable bool moved = true;
    bool activeSelf = true, activeInHierarchy = false, dying = false, kept = false;
    uint8_t layer = 0;
    uint16_t drawNodes = 0;
    mutable uint32_t checkedAt = 0, changedAt = 0;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    mutable Mat4 world{1};
    std::vector<std::unique_ptr<Component>> components;
    Vec3 position{0}, scale{1};
    Quat rotation{1, 0, 0, 0};

    Vec3 euler{0};
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0};
    Vec2 anchorPoint{0}, size{0};  // derived from the parent's rectangle
    std::string name, tag;
};

Quat QuatFromEuler(Vec3 degrees);
Vec3 EulerOf(Quat rotation);

/// Destroys at the end of the frame, or of the frame in which `seconds` have passed: disable, then destroy, and only
/// then do the handles turn false.
void Destroy(SceneObject& object, float seconds = 0);
void Destroy(Component& component, float seconds = 0);
void DestroyNow(SceneObject& object);
void DestroyNow(Component& component);

/// These do nothing for a dead handle.
template <class T>
void Destroy(const Ref<T>& target, float seconds = 0) {
    if (target) Destroy(*target, seconds);
}
template <class T>
void DestroyNow(const Ref<T>& target) {
    if (target) DestroyNow(*target);
}

/// A deep copy of a live subtree: every described field is copied, and references into the subtree lead into the copy.
ObjectRef Clone(const SceneObject& source, ObjectRef parent = {});

}  // namespace reef
