#pragma once

#include "core/assets/asset.h"

// Shared by the files that make up Asset.
namespace reef::Asset {

/// Hands the handle to the phases that are on.
void Record(const AssetHandle& handle);

/// Logs `failure` and the path as an error unless the load succeeded.
bool Check(const AssetHandle& handle, std::string_view failure, std::string_view path);

/// Null when the load fails. The hold is kept until the end of the current phase, if there is one.
template <class T>
std::shared_ptr<const T> LoadRecorded(std::string_view path, std::string_view failure) {
    const AssetHandle handle = Resources::LoadSync<T>(path);
    if (!Check(handle, failure, path)) return nullptr;
    auto loaded = handle.Object<T>();
    Record(handle);
    return loaded;
}

}  // namespace reef::Asset
