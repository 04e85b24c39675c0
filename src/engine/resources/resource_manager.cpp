/*
 * Queues asset handles by location and completes them together on the next update.
 */
#include "engine/resources/resource_manager.h"

namespace reef {

ResourceManager::ResourceManager(Parameters parameters) : locationRoot(std::move(parameters.locationRoot)) {
    if (!locationRoot.empty()) locationRoot += '/';
    if (parameters.bundleServices) parameters.bundleServices->SetReadingHook(std::move(parameters.readingHook));
}

void ResourceManager::OnUpdate() {
    // The queue is emptied first, so a load requested during this loop waits for the next update.
    for (AssetHandle& handle : std::exchange(pending, {})) handle.Complete();
}

}  // namespace reef
