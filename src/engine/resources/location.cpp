/*
 * Translates between the locations the game asks for and the names under which assets are stored.
 * One table of prefix pairs serves both directions, and its order decides where several rules fit.
 * A name without extension is completed by trying the known extensions against the mounted
 * content.
 */
#include "engine/resources/location.h"

#include "engine/base/error.h"
#include "engine/resources/content.h"

namespace reef {
namespace {

struct Rule {
    std::string_view location, name;
    std::string_view locationEnding = {};
};

/// The first rule that fits holds.
constexpr Rule kRules[] = {
    {"Assets/UI/Prefab/", "ui/"},
    {"Assets/UI/Atlas/", "atlas/", ".png"},
    {"Assets/UI/Texture/", "textures/", ".png"},
    {"Assets/Cannon/Prefab/", "cannon/"},
    {"Assets/Fish/Prefab/", "fish/"},
    {"Assets/Effect/Prefab/", "effect/"},
    {"Assets/Scenes/", "scenes/"},
    {"Assets/Audio_Audrix/", "sounds/"},
    {"Assets/Qhx/GameData/", "hot/"},
    {"Assets/Config/ct/", "tables/"},
    {"Assets/Config/json/", "tables/"},
    {"Assets/Config/tracks/", "paths/tracks/"},
    {"Assets/Config/path", "paths/path"},
    {"Assets/Config/fishes", "paths/fishes"},
    {"Assets/Config/", "tables/"},
    {"Assets/UI/Fnt/", "", ".fontsettings"},
};

// Tried in this order, the name as it stands first.
constexpr std::string_view kExtensions[] = {"", ".xml", ".tsv", ".json", ".txt", ".bank", ".atlas", ".tex"};

}  // namespace

std::optional<std::string> AssetNameAt(std::string_view location) {
    // The narrower Config folders precede "Assets/Config/", so "Assets/Config/ct/items" becomes
    // "tables/items" and not "tables/ct/items".
    for (const Rule& rule : kRules) {
        if (!location.starts_with(rule.location)) continue;
        location.remove_prefix(rule.location.size());
        // The ending is optional: "Assets/UI/Atlas/icons.png" and "Assets/UI/Atlas/icons" both
        // give "atlas/icons". A rule without an ending removes nothing.
        if (location.ends_with(rule.locationEnding)) location.remove_suffix(rule.locationEnding.size());
        return std::string(rule.name).append(location);
    }
    return std::nullopt;
}

std::optional<std::string> StoredNameOf(std::string_view name) {
    for (const std::string_view extension : kExtensions)
        if (std::string stored = std::string(name).append(extension); Content::Exists(stored)) return stored;
    return std::nullopt;
}

std::string LocationOf(std::string_view storedName) {
    // Without a dot rfind gives npos, and the whole name is kept.
    const std::string_view name = storedName.substr(0, storedName.rfind('.'));
    // Several rules share "tables/", and the first one answers: "tables/items.json" gives
    // "Assets/Config/ct/items". The font rule has an empty name, which would fit everything, so it
    // is passed over.
    for (const Rule& rule : kRules)
        if (!rule.name.empty() && name.starts_with(rule.name))
            return fmt::format("{}{}{}", rule.location, name.substr(rule.name.size()), rule.locationEnding);
    Fail("\"{}\" has no location", storedName);
}

}  // namespace reef
