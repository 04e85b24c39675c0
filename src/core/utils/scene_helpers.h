#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace reef::Utils {

/// A copy under the same parent.
ObjectRef Duplicate(ObjectRef object);
/// Destroys the children, last first. The first, often a list's template, goes only with `clearAll`.
void ClearChildren(ObjectRef root, bool clearAll = false);
/// Of the root and all below it.
void SetLayer(ObjectRef root, std::string_view layerName);
/// Keeps the child's local position, rotation and scale, its anchors and its offsets.
void SetParent(ObjectRef child, ObjectRef parent);

/// Throws for a name that no component has.
Ref<Component> AddComponent(ObjectRef go, std::string_view className);
void RemoveComponent(ObjectRef go, std::string_view className);
/// Destroys every host of a hot-update behaviour whose class name starts with `className`.
void RemoveQhxComponent(ObjectRef go, std::string_view className);
/// The first one found depth-first, from the root itself, active or not.
Ref<Component> GetComponentInChildren(ObjectRef root, std::string_view type);

template <class T>
bool IsDestroy(const Ref<T>& o) {
    return !o;
}

}  // namespace reef::Utils
