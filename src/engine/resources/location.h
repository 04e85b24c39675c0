#pragma once

#include <optional>
#include <string>
#include <string_view>

// The game asks for assets by location ("Assets/UI/Prefab/lobby/forge"); they are stored by content-relative name
// ("ui/lobby/forge.xml").
namespace reef {

/// Assets that the packer makes.
inline constexpr std::string_view kLanguageTableAsset = "tables/ct_language_key.tsv",
                                  kPrefabManifestAsset = "tables/PrefabManifest.bytes",
                                  kHotModuleAsset = "hot/GameData";

/// The name that the asset's kind finds it by: without extension, and for a font its bare name. Nothing for a location
/// outside the known folders.
std::optional<std::string> AssetNameAt(std::string_view location);

/// The stored asset that a name without extension stands for, among those that are mounted.
std::optional<std::string> StoredNameOf(std::string_view name);

/// The location of a stored asset.
std::string LocationOf(std::string_view storedName);

}  // namespace reef
