#include "core/utils/scene_helpers.h"

namespace reef::Utils {

ObjectRef Duplicate(ObjectRef object) { return Clone(*object, object->Parent()); }

void ClearChildren(ObjectRef root, bool clearAll) {
    for (int index = root->ChildCount() - 1; index >= (clearAll ? 0 : 1); --index) Destroy(root->Child(index));
}

void SetLayer(ObjectRef root, std::string_view layerName) {
    root->SetLayer(LayerNumber(layerName));
    for (SceneObject* child : root->Children()) SetLayer(child, layerName);
}

void SetParent(ObjectRef child, ObjectRef parent) {
    const Vec2 offsetMin = child->OffsetMin(), offsetMax = child->OffsetMax();
    child->SetParent(parent, Keep::Local);
    child->SetOffsets(offsetMin, offsetMax);
}

Ref<Component> AddComponent(ObjectRef go, std::string_view className) { return go->AddComponent(className); }

void RemoveComponent(ObjectRef go, std::string_view className) { Destroy(go->GetComponent(className)); }

void RemoveQhxComponent(ObjectRef go, std::string_view className) {
    for (const auto& component : go->Components()) {
        if (component->GetClass().name != "QhxBehaviour") continue;
        if (Described::Of(*component).Get("ClassName").String().starts_with(className)) Destroy(*component);
    }
}

Ref<Component> GetComponentInChildren(ObjectRef root, std::string_view type) {
    if (const Ref<Component> own = root->GetComponent(type)) return own;
    for (SceneObject* child : root->Children()) {
        if (const Ref<Component> found = GetComponentInChildren(child, type)) return found;
    }
    return nullptr;
}

}  // namespace reef::Utils
