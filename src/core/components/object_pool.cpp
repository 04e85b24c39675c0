/*
 * Keeps recycled instances in a queue per name and hands the oldest out again, loading a prefab
 * when there is none.
 */
#include "core/components/object_pool.h"

#include "core/assets/asset.h"

namespace reef {

ObjectPool& ObjectPool::GetInstance() {
    static ObjectPool pool;
    return pool;
}

// The bundle and asset names count only when something must be loaded; a queued instance is chosen
// by name alone.
ObjectRef ObjectPool::GetPrefab(std::string_view name, std::string_view bundleName, std::string_view assetName,
                                ObjectRef parent) {
    const auto pool = pools.find(name);
    if (pool == pools.end() || pool->second.empty()) return Asset::LoadPrefab(parent, bundleName, assetName);

    ObjectRef instance = pool->second.front();
    pool->second.pop_front();
    // A queued reference may have gone empty, in which case a fresh load takes its place.
    if (!instance) instance = Asset::LoadPrefab(parent, bundleName, assetName);
    instance->SetActive(true);
    instance->SetParent(parent, Keep::World);
    return instance;
}

void ObjectPool::RecyclePrefab(std::string_view name, ObjectRef instance) {
    instance->SetActive(false);
    pools[std::string(name)].push_back(instance);
}

}  // namespace reef
