#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace reef {

namespace AssetDefine {

inline constexpr std::string_view BuildFileAssetPath = "Assets/Config/build.bytes",
                                  PrefabManifestAssetPath = "Assets/Config/PrefabManifest.bytes",
                                  GlobalConfigAssetPath = "Assets/Config/config.bytes";

}  // namespace AssetDefine

/// Names with their locations, from a text of "name TAB location" lines and "//" comments.
class LocationMap {
public:
    std::optional<std::string> TryGetValue(std::string_view name) const;

protected:
    /// Throws for an empty text and for a name that is already there; `what` says what the names are.
    void ParseText(std::string_view text, std::string_view path, std::string_view what);

private:
    std::unordered_map<std::string, std::string> locations;
};

/// Where each fish and effect template is. The packer writes the file.
class PrefabManifest : public LocationMap {
public:
    void Parse();
};

/// The folders of bundles that the naming rules do not cover.
class BuildMap : public LocationMap {
public:
    /// With `editor` the file is read from the project in the working folder instead of from the bundles.
    void Parse(bool editor);
};

}  // namespace reef
