/*
 * Loads an asset set through the engine's own lookups and collects the message of whatever throws.
 * CheckAssets mounts the set as a content source and lets a Checker load it folder by folder; the
 * names that templates mention are gathered on the way and then compared with the text, sound and
 * asset names. If that finds nothing, a second pass mounts the built-in assets alone and loads
 * again. The first mount has to end before the second begins, or the missing assets would still be
 * found.
 */
#include "tools/pack/checks.h"

#include <algorithm>

#include "core/audio/event_map.h"
#include "engine/anim/clip.h"
#include "engine/base/error.h"
#include "engine/render/material.h"
#include "engine/resources/bundle.h"
#include "engine/resources/content.h"
#include "engine/resources/location.h"
#include "engine/scene/template.h"
#include "engine/text/tsv.h"
#include "engine/widgets/text/font.h"

namespace reef {
namespace {

constexpr std::string_view kExtension = ".xml";
// Each ends in a slash, because ForEachIn matches it as a prefix and cuts exactly its length off
// the file name.
constexpr std::string_view kTemplateFolders[] = {"ui/", "fish/", "effect/", "cannon/", "scenes/"};
/// A text that begins otherwise is shown as it stands.
constexpr std::string_view kTextKeyPrefix = "string_";

/// Some of the assets, mounted for as long as this lives.
class MountedAssets {
public:
    // The map is filled before mounting, so that no lookup meets an empty source. Its values are
    // views: the asset set behind them must outlive this object.
    explicit MountedAssets(std::map<std::string, std::string_view, std::less<>> compressed) {
        source->compressed = std::move(compressed);
        Content::Mount(source);
    }
    ~MountedAssets() { Content::Unmount(*source); }

private:
    struct Source final : ContentSource {
        bool Exists(std::string_view name) const override { return compressed.contains(name); }
        std::optional<std::string> Read(std::string_view name) const override {
            // The bytes are expanded anew at each call. An absent name gives nullopt, not an
            // error.
            return Exists(name) ? std::optional(ExpandAsset(compressed.find(name)->second)) : std::nullopt;
        }
        std::vector<std::string> List(std::string_view prefix) const override {
            std::vector<std::string> names;
            for (const auto& [name, bytes] : compressed)
                if (name.starts_with(prefix)) names.push_back(name);
            return names;
        }

        std::map<std::string, std::string_view, std::less<>> compressed;
    };

    std::shared_ptr<Source> source = std::make_shared<Source>();
};

class Checker {
public:
    /// Loads everything that is mounted.
    void LoadAll() {
        Try("fonts", [] { Font::Find({}); });
        ForEachIn("clips/", [](const std::string& name) { ClipSet::Find(name); });
        ForEachIn("materials/", [](const std::string& name) { Material::Find(name); });
        for (const std::string_view folder : kTemplateFolders)
            ForEachIn(folder, [&](const std::string& name) {
                // Clips and materials are found by their bare name, templates by folder and name,
                // so the folder that ForEachIn cut off is put back.
                const auto& found = Template::Find(std::string(folder) + name)->Mentions();
                mentions.insert(mentions.end(), found.begin(), found.end());
            });
    }

    /// Looks up the names that templates hold as plain text.
    void CheckMentions() {
        // Needs the mentions that LoadAll gathered, and the full set still mounted, as both tables
        // are read from it.
        const auto textKeys = TextKeys(), sounds = SoundNames();
        for (const auto& [kind, name, place] : mentions) {
            // Text without the key prefix is literal: "Play" passes, while "string_play" must be a
            // key of the table. A kind other than text and sound must lead to a stored asset. An
            // empty name passes whatever its kind.
            const bool known = kind == "text"    ? !name.starts_with(kTextKeyPrefix) || textKeys.contains(name)
                               : kind == "sound" ? sounds.contains(name)
                                                 : StoredNameOf(name).has_value();
            if (!known && !name.empty()) Note(fmt::format("{}: unknown {} \"{}\"", place.ToString(), kind, name));
        }
    }

    std::vector<std::string> problems;

private:
    static std::set<std::string> TextKeys() {
        std::set<std::string> keys;
        const TsvTable table("texts", Content::Read(kLanguageTableAsset).value());
        for (const TsvRow& row : table.Rows()) keys.insert(row.Key());
        return keys;
    }

    static std::set<std::string> SoundNames() {
        std::set<std::string> names;
        const std::string file = Content::Read(fmt::format("sounds/{}.json", AudrixSound::kEventMapName)).value();
        const auto map = AudrixSound::AudrixEventMapScriptable::FromJson(file);
        for (const auto& item : map.audrixEventMap) names.insert(item.soundName);
        return names;
    }

    /// `load` gets each file's name without the folder and the extension.
    template <class Load>
    void ForEachIn(std::string_view folder, Load load) {
        // "ui/shop/main.xml" in "ui/" has 16 characters; less 3 for the folder and 4 for the
        // extension, 9 remain: "shop/main". Each file has its own Try, so one that is broken
        // doesn't hide the faults of the next.
        for (const std::string& file : Content::List(folder))
            if (file.ends_with(kExtension))
                Try(file, [&] { load(file.substr(folder.size(), file.size() - folder.size() - kExtension.size())); });
    }

    template <class Load>
    void Try(std::string_view file, Load load) {
        try {
            load();
        } catch (const std::exception& error) {
            const std::string_view message = error.what();
            // Only the first word can be a place. "ui/shop.xml:12: bad size" is kept as it is,
            // while "no such clip", thrown when loading ui/shop.xml, becomes "ui/shop.xml:1: no
            // such clip".
            const bool placed = message.substr(0, message.find(' ')).find(".xml:") != message.npos;
            Note(placed ? std::string(message) : fmt::format("{}:1: {}", file, message));
        }
    }

    /// A fault in the theme or a shared template shows in every user, and is reported once.
    void Note(const std::string& problem) {
        const std::string line = "content/" + problem;
        if (std::find(problems.begin(), problems.end(), line) == problems.end()) problems.push_back(line);
    }

    std::vector<Template::Mention> mentions;
};

}  // namespace

std::vector<std::string> CheckAssets(const AssetSet& assets, const Grouping& grouping) {
    Checker checker;
    {
        const MountedAssets all({assets.begin(), assets.end()});
        checker.LoadAll();
        checker.CheckMentions();
    }
    // Going on only from an empty list means that whatever the second pass finds comes from
    // leaving assets out, so the suffix below is true of each entry.
    if (!checker.problems.empty()) return checker.problems;

    std::map<std::string, std::string_view, std::less<>> builtIn;
    for (const auto& [name, bytes] : assets)
        if (grouping.BundleFor(name).builtIn) builtIn.emplace(name, bytes);
    const MountedAssets shipped(std::move(builtIn));
    checker.LoadAll();
    for (std::string& problem : checker.problems) problem += " (built-in content needs it: see content/groups)";
    return checker.problems;
}

}  // namespace reef
