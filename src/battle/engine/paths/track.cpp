/*
 * Loads the named groups of fish from text assets and keeps them in one table for lookup by name.
 * Init reads the list of names, then each track through LoadTrack and ParseRows. Parse puts in a
 * single track from text that the caller already has.
 */
#include "battle/engine/paths/track.h"

#include <map>

#include "core/assets/asset.h"
#include "engine/base/error.h"
#include "engine/text/strings.h"

namespace reef::Track {
namespace {

using Tracks = std::map<std::string, std::vector<Wave>, std::less<>>;

// GetWaves hands out pointers into this table, so they must not be kept across a reload or a
// replacement of their track.
Tracks waves;

std::vector<Wave> ParseRows(std::string_view name, std::string_view text) {
    const std::vector<std::string> lines = Strings::Split(Strings::Replace(text, "\r", ""), '\n');
    std::vector<Wave> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (Strings::Trim(lines[i]).empty()) continue;
        try {
            const auto cells = Strings::Split(lines[i], '|');
            if (cells.size() < 4) Fail("a row has four fields");
            rows.push_back({Strings::ParseInt(cells[0]), Strings::ParseFloat(cells[1]), Strings::ParseFloat(cells[2]),
                            Strings::ParseInt(cells[3])});
        } catch (const Error& error) {
            Fail("track {}, line {}: {}", name, i + 1, error.what());
        }
    }
    return rows;
}

std::string LoadTrack(std::string_view name) {
    std::optional<std::string> text = Asset::LoadText(name);
    if (!text) Fail("the fish track {} is missing", name);
    return std::move(*text);
}

}  // namespace

// A sea without its tracks would stay empty for good, so a missing one is an error, and a failed reload keeps the
// tracks that were loaded.
void Init() {
    Tracks loaded;
    for (const std::string& name : Strings::Tokens(LoadTrack("0"), "\r\n"))
        loaded[name] = ParseRows(name, LoadTrack(name));
    waves = std::move(loaded);
}

// The rows are parsed before the entry is looked up, so a malformed one throws without adding or
// changing a track.
void Parse(std::string_view name, std::string_view text) { waves[std::string(name)] = ParseRows(name, text); }

const std::vector<Wave>* GetWaves(std::string_view name) {
    const auto found = waves.find(name);
    return found == waves.end() ? nullptr : &found->second;
}

}  // namespace reef::Track
