#pragma once

#include <memory>
#include <string>

#include "engine/base/settings.h"

namespace reef {

class Manifest;

inline const Setting kContentFolder{"content.folder", "",
                                    "The packed content; when empty, ../share/reefshot/content from the program"};

/// Where this program's packed content is.
std::string PackedFolder();

/// A packed folder's manifest, checked against the key beside it. Throws when either is missing or they disagree.
std::shared_ptr<const Manifest> ReadPackedManifest(const std::string& folder);

/// Mounts what the client ships with: enough for the launcher, which patches the rest.
void MountBuiltIn(const std::string& folder = PackedFolder());

/// Mounts every bundle of the folder, for tools and tests.
void MountPackedFolder(const std::string& folder = PackedFolder());

}  // namespace reef
