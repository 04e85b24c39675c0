#pragma once

#include "tools/pack/conversion.h"
#include "tools/pack/grouping.h"

namespace reef {

/// The private key kept in a file that only its owner can read; the first call makes it.
std::string SigningKey(const std::string& path);

/// Makes `folder` hold the assets' bundles, the signed manifest, the version file and the public key, and no older
/// bundles. Returns the version, which rises by one whenever the folder's content changes.
int Publish(const AssetSet& assets, const Grouping& grouping, std::string_view privateKey, const std::string& folder);

}  // namespace reef
