#pragma once

#include <vector>

#include "engine/resources/asset_handle.h"
#include "engine/resources/bundle_store.h"
#include "engine/resources/modules.h"

namespace reef {

/// The module that loads by location once the patch manager is there. `Resources::LoadSync` needs no module.
class ResourceManager final : public SingleModule<ResourceManager> {
public:
    struct Parameters {
        /// Put before every location, with a slash.
        std::string locationRoot;
        /// `PatchManager::BundleServices`.
        std::shared_ptr<BundleStore> bundleServices;
        std::shared_ptr<const BundleReadingHook> readingHook;
    };

    explicit ResourceManager(Parameters parameters);

    /// The handle is done after the module's next step.
    template <class T>
    AssetHandle LoadAsync(std::string_view location) {
        return pending.emplace_back(locationRoot + std::string(location), AssetHandle::Kind::Of<T>());
    }

    void OnUpdate() override;

private:
    std::string locationRoot;
    std::vector<AssetHandle> pending;
};

}  // namespace reef
