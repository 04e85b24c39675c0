/*
 * Reads tab-separated text into a lookup from names to locations. Both Parse methods choose the
 * source and leave the checks to ParseText, which turns an unreadable file, an empty one and a
 * repeated name into failures.
 */
#include "core/assets/asset_maps.h"

#include "engine/base/error.h"
#include "engine/io/files.h"
#include "engine/resources/asset_handle.h"
#include "engine/resources/location.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

std::string PackedText(std::string_view path) {
    const auto asset = Resources::LoadSync<TextAsset>(path).Object<TextAsset>();
    return asset ? asset->bytes : std::string();
}

std::string ProjectText(std::string_view path) {
    return Files::TryRead("content/" + AssetNameAt(path).value()).value_or("");
}

}  // namespace

std::optional<std::string> LocationMap::TryGetValue(std::string_view name) const {
    const auto entry = locations.find(std::string(name));
    return entry == locations.end() ? std::nullopt : std::optional(entry->second);
}

void LocationMap::ParseText(std::string_view text, std::string_view path, std::string_view what) {
    if (text.empty()) Fail("Failed Parse {}", path);
    // Dropping the carriage returns lets files with Windows line ends parse alike. Fields after
    // the second are ignored, and a line without a tab is skipped, blank ones included.
    for (const std::string& raw : Strings::Split(Strings::Replace(text, "\r", ""), '\n')) {
        const std::string_view line = Strings::Trim(raw);
        const auto fields = Strings::Split(line, '\t');
        if (line.starts_with("//") || fields.size() < 2) continue;
        // Entries from an earlier call are still in the map, so parsing the same file twice into
        // one object fails here.
        if (!locations.emplace(fields[0], fields[1]).second) Fail("Found same {} name : {}", what, fields[0]);
    }
}

void PrefabManifest::Parse() {
    constexpr std::string_view kPath = AssetDefine::PrefabManifestAssetPath;
    ParseText(PackedText(kPath), kPath, "prefab");
}

void BuildMap::Parse(bool editor) {
    constexpr std::string_view kPath = AssetDefine::BuildFileAssetPath;
    ParseText(editor ? ProjectText(kPath) : PackedText(kPath), kPath, "bundle");
}

}  // namespace reef
