#pragma once

#include <deque>
#include <map>

#include "engine/scene/scene_object.h"

namespace reef {

/// Inactive instances of templates, kept by name for reuse.
class ObjectPool {
public:
    static ObjectPool& GetInstance();

    /// The oldest pooled instance, activated and moved to `parent` at its place in the world; or else a new one.
    ObjectRef GetPrefab(std::string_view name, std::string_view bundleName, std::string_view assetName,
                        ObjectRef parent);
    /// The instance's T, which is added when it has none.
    template <class T>
    Ref<T> GetPrefab(std::string_view name, std::string_view bundleName, std::string_view assetName, ObjectRef parent) {
        return GetPrefab(name, bundleName, assetName, parent)->GetOrAddComponent<T>();
    }

    void RecyclePrefab(std::string_view name, ObjectRef instance);

private:
    std::map<std::string, std::deque<ObjectRef>, std::less<>> pools;
};

}  // namespace reef
