#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

/// Objects of a template that a script wants at hand. A miss is a warning, and gives nothing.
class CachedObjectList final : public Component {
public:
    static void Describe(Members<CachedObjectList>& m);

    ObjectRef GetCacheObject(std::string_view name) const;
    ObjectRef GetCacheObject(int index) const;

    std::vector<ObjectRef> CacheObjects;
};

}  // namespace reef
