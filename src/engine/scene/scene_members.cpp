// What scripts, clips and buttons can reach of scene objects, the world and the frame clock.

#include "engine/scene/world.h"

namespace reef {

// The captureless lambdas, turned into function pointers by the unary plus, stand in where a
// method's address alone would not do: for overloads, for default arguments and for values without
// a getter of the right form.
void SceneObject::Describe(Members<SceneObject>& m) {
    using Self = SceneObject;
    m.Property("name", &Self::Name, &Self::SetName);
    m.Property("tag", &Self::Tag, &Self::SetTag);
    m.Property("layer", &Self::Layer, &Self::SetLayer);
    m.Property("path", &Self::Path);
    m.Property("active", &Self::ActiveSelf, &Self::SetActive);
    m.Property("activeInHierarchy", &Self::ActiveInHierarchy);
    // A default argument is not part of a method's type, so the lambda supplies it: assigning
    // `parent` keeps the local transform, and the object may move in the world.
    m.Property(
        "parent", &Self::Parent, +[](Self& self, ObjectRef parent) { self.SetParent(parent); });
    // Returns a copy of the list, so later changes to the hierarchy do not alter a list already
    // handed out.
    m.Property(
        "children", +[](Self& self) { return self.children; });
    m.Property("siblingIndex", &Self::SiblingIndex, &Self::SetSiblingIndex);
    // Selects the Vec3 overload, so z is set too; the Vec2 one would keep it.
    m.Property(
        "position", &Self::Position, +[](Self& self, Vec3 world) { self.SetPosition(world); });
    m.Property(
        "localPosition", &Self::LocalPosition, +[](Self& self, Vec3 local) { self.SetLocalPosition(local); });
    m.Property(
        "localScale", &Self::LocalScale, +[](Self& self, Vec3 factors) { self.SetLocalScale(factors); });
    m.Property("localEuler", &Self::LocalEuler, &Self::SetLocalEuler);
    m.Property("localAngle", &Self::LocalAngle, &Self::SetLocalAngle);
    m.Property("anchoredPosition", &Self::AnchoredPosition, &Self::SetAnchoredPosition);
    // Setting `size` works through `sizeDelta`: with anchors 300 apart and a delta of -20 the size
    // is 280, and asking for 200 makes the delta -100.
    m.Property("size", &Self::Size, &Self::SetSize);
    m.Property("sizeDelta", &Self::SizeDelta, &Self::SetSizeDelta);
    m.Property("pivot", &Self::Pivot, &Self::SetPivot);
    m.Method("SetActive", &Self::SetActive);
    // An empty parent makes the object a root.
    m.Method(
        "SetParent", +[](Self& self, ObjectRef parent, bool keepWorld) {
            self.SetParent(parent, keepWorld ? Keep::World : Keep::Local);
        });
    m.Method("SetAsLastSibling", &Self::SetAsLastSibling);
    m.Method(
        "Find", +[](Self& self, std::string_view path) { return self.Find(path); });
    m.Method("FindDeep", &Self::FindDeep);
    m.Method(
        "GetComponent", +[](Self& self, std::string_view type) { return self.GetComponent(type); });
    m.Method(
        "AddComponent", +[](Self& self, std::string_view type) { return self.AddComponent(type); });
    m.Method("DestroyChildren", &Self::DestroyChildren);
    m.Method("ToWorld", &Self::ToWorld);
    m.Method("ToLocal", &Self::ToLocal);
}

REEF_CLASS(SceneObject);

REEF_EXPOSE(World, s) {
    s.Property("sceneName", &World::SceneName);
    s.Property("sceneLoadPending", &World::SceneLoadPending);
    s.Property("objectCount", &SceneObject::LiveCount);
    s.Function("LoadScene", &World::LoadScene);
    s.Function("Find", &World::Find);
    s.Function("Create", &SceneObject::Create);
    s.Function("Clone", &Clone);
    s.Function("KeepAcrossScenes", &World::KeepAcrossScenes);
    // Both casts are tried, and Destroy ignores an empty handle, so one function serves objects
    // and components. Leaving out the seconds means the end of the current frame.
    s.Function(
        "Destroy", +[](Ref<Tracked> target, std::optional<float> seconds) {
            Destroy(target.As<SceneObject>(), seconds.value_or(0));
            Destroy(target.As<Component>(), seconds.value_or(0));
        });
}

REEF_EXPOSE(Time, s) {
    s.Variable("scale", &Time::scale);
    s.Property("delta", &Time::Delta);
    s.Property("now", &Time::Now);
    s.Property("unscaledNow", &Time::UnscaledNow);
    s.Property("frame", &Time::Frame);
}

}  // namespace reef
