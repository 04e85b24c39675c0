/*
 * Reads the packed tables, the public configuration, the path text and the fish tracks once, in
 * the constructor, and then answers lookups from memory. Each stage of loading builds on the one
 * before: fish kinds come from the table "ct_fish", and tracks point at those kinds. Lookups
 * return references or pointers into the catalogue, so it must outlive whoever keeps them. Missing
 * or malformed content throws while loading, not later during play.
 */
#include "standin/data/catalogue.h"

#include <algorithm>
#include <numeric>

#include "engine/base/error.h"
#include "engine/resources/bundle_store.h"
#include "engine/resources/mount.h"
#include "engine/text/strings.h"

namespace reef::standin {
namespace {

// The file of this name lies among the tracks but is not one, so the constructor passes over it.
constexpr std::string_view kTrackList = "0";

// "a/b.c" gives "b". Without a slash, rfind returns npos, and adding 1 wraps it to 0, so the whole
// text counts as the file name.
std::string Stem(std::string_view asset) {
    const std::string_view file = asset.substr(asset.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

}  // namespace

// Starting the sum at 0.0 keeps it a double: tiers 10 and 15 give 12.5. The tiers must not be
// empty, or the result is NaN.
double FishKind::MeanWorth() const { return std::accumulate(tiers.begin(), tiers.end(), 0.0) / tiers.size(); }

Catalogue::Catalogue(const std::string& packedFolder) {
    const BundleSource content(ReadPackedManifest(packedFolder),
                               std::make_shared<BundleStore>(packedFolder, BundleStore::Shipped::Everything));
    const auto read = [&](std::string_view asset) {
        std::optional<std::string> bytes = content.Read(asset);
        if (!bytes) Fail("{} is missing from {}", asset, packedFolder);
        return std::move(*bytes);
    };
    for (const std::string& asset : content.List("tables/ct_"))
        tables.emplace(Stem(asset), TsvTable(asset, read(asset)));
    publicConfig = Json::Parse(read("tables/cj_public.json"));
    pathText = read("paths/path.txt");
    // Must come after the tables and before the tracks, whose rows keep pointers to these entries.
    // A std::map does not move its entries as it grows.
    for (const TsvRow& row : Rows("ct_fish")) {
        kinds[row.IntKey()] = {row.IntKey(), FishClass{row.Int("fish_type")},
                               row.Read("float_score", Cell::StrictInts)};
    }
    for (const std::string& asset : content.List("paths/tracks/")) {
        if (const std::string name = Stem(asset); name != kTrackList) tracks[name] = ParseTrack(name, read(asset));
    }
}

// Each row has four fields parted by "|": kind, enter, exit and path. One with another number of
// fields or an unknown kind fails the whole load.
FishTrack Catalogue::ParseTrack(std::string_view name, std::string_view text) const {
    FishTrack track{.name = std::string(name)};
    // Starts at the first line break, so the first line is not read as a row. A text without a
    // break leaves nothing, and fails below for having no fish.
    for (const std::string& line : Strings::Tokens(text.substr(std::min(text.find('\n'), text.size())), "\r\n")) {
        if (Strings::Trim(line).empty()) continue;
        const std::vector<std::string> fields = Strings::Split(line, '|');
        // A first field that is no number is looked up as kind 0, and so is refused unless the
        // table has such a kind.
        const auto kind = kinds.find(Strings::TryParseInt(fields.at(0)).value_or(0));
        if (fields.size() != 4 || kind == kinds.end()) Fail("the track {} has the bad row \"{}\"", name, line);
        const FishTrack::Row row{&kind->second, Strings::ParseDouble(fields[1]), Strings::ParseDouble(fields[2]),
                                 Strings::TryParseInt(fields[3]).value_or(0)};
        track.rows.push_back(row);
        // The maximum is taken because the last row need not be the last to leave: exits at 30 and
        // then 22 give 30.
        track.lastEnter = std::max(track.lastEnter, row.enter);
        track.lastExit = std::max(track.lastExit, row.exit);
    }
    if (track.rows.empty()) Fail("the track {} has no fish", name);
    return track;
}

const TsvTable& Catalogue::Table(std::string_view name) const {
    const auto found = tables.find(name);
    if (found == tables.end()) Fail("there is no table {}", name);
    return found->second;
}

const std::vector<TsvRow>& Catalogue::Rows(std::string_view table) const { return Table(table).Rows(); }

// A scan from the top that compares keys as text, so "07" does not find "7". With a repeated key
// the first row wins.
const TsvRow* Catalogue::Find(std::string_view table, std::string_view key) const {
    const std::vector<TsvRow>& rows = Rows(table);
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const TsvRow& row) { return row.Key() == key; });
    return found == rows.end() ? nullptr : &*found;
}

const TsvRow& Catalogue::Row(std::string_view table, int key) const {
    const TsvRow* row = Find(table, key);
    if (!row) Fail("{} has no row {}", table, key);
    return *row;
}

std::vector<int> Catalogue::Ids(std::string_view table) const {
    std::vector<int> ids;
    for (const TsvRow& row : Rows(table)) ids.push_back(row.IntKey());
    return ids;
}

const FishTrack& Catalogue::Track(std::string_view name) const {
    const auto found = tracks.find(name);
    if (found == tracks.end()) Fail("there is no track \"{}\"", name);
    return found->second;
}

// A level's own row holds the experience needed to leave it. If row 3 says 500 and row 4 exists,
// level 3 passes with 500 but not with 499.
bool Catalogue::PassesLevel(int level, int64_t exp) const {
    const TsvRow* passed = Find("ct_user_level", level);
    return passed && Find("ct_user_level", level + 1) && exp >= passed->Long("total_exp");
}

// An item with a "max_number" of 0 or less is left out, and Player::Most takes an absent item as
// having no limit.
std::map<int, int64_t> Catalogue::ItemCaps() const {
    std::map<int, int64_t> caps;
    for (const TsvRow& row : Rows("ct_item")) {
        if (row.Long("max_number") > 0) caps[row.IntKey()] = row.Long("max_number");
    }
    return caps;
}

// The order is that of text, so "10" comes before "9". An empty prefix gives every track.
std::vector<const FishTrack*> Catalogue::Tracks(std::string_view prefix) const {
    std::vector<const FishTrack*> found;
    for (const auto& [name, track] : tracks) {
        if (name.starts_with(prefix)) found.push_back(&track);
    }
    return found;
}

}  // namespace reef::standin
