/*
 * Looks up objects in a list filled beforehand, by name or by position. Scripts use one method for
 * both, and the kind of the key decides which lookup runs.
 */
#include "ui/widgets/cached_object_list.h"

#include "engine/base/log.h"
#include "engine/base/value.h"

namespace reef {

REEF_COMPONENT(CachedObjectList);

void CachedObjectList::Describe(Members<CachedObjectList>& m) {
    m.Base<Component>();
    m.Field("CacheObjects", &CachedObjectList::CacheObjects);
    m.Method(
        "GetCacheObject", +[](CachedObjectList& list, const Value& key) {
            return key.GetKind() == Value::Kind::Text ? list.GetCacheObject(key.String())
                                                      : list.GetCacheObject(key.Int());
        });
}

ObjectRef CachedObjectList::GetCacheObject(std::string_view name) const {
    // Empty entries are skipped, and the first of several objects with the same name wins.
    for (const ObjectRef& object : CacheObjects)
        if (object && object->Name() == name) return object;
    Log::Warning("Not found cached game object by name: {}", name);
    return nullptr;
}

ObjectRef CachedObjectList::GetCacheObject(int index) const {
    // An entry that is itself empty is returned as it is, without a warning.
    if (index >= 0 && index < std::ssize(CacheObjects)) return CacheObjects[index];
    Log::Warning("Not found cached game object by index: {0}", index);
    return nullptr;
}

}  // namespace reef
