#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "engine/text/tsv.h"

namespace reef::standin {

/// The values of the fish table's "fish_type".
enum class FishClass { Small = 1, Medium, Golden, Armed, Boss };

struct FishKind {
    double MeanWorth() const;

    int id = 0;
    FishClass type = FishClass::Small;
    std::vector<int> tiers;  ///< a catch is worth one of these
};

/// The fish of one group. Times are seconds after the group's start.
struct FishTrack {
    struct Row {
        const FishKind* kind = nullptr;
        double enter = 0, exit = 0;
        int path = 0;  ///< a line of "paths/path"
    };

    std::string name;
    std::vector<Row> rows;
    double lastEnter = 0, lastExit = 0;
};

/// The tables and tracks that the client reads too, from the packed content. It never changes.
class Catalogue {
public:
    explicit Catalogue(const std::string& packedFolder);

    /// A table by its name, such as "ct_weapon".
    const std::vector<TsvRow>& Rows(std::string_view table) const;
    /// The row with that key: `Find` gives null when there is none, and `Row` throws.
    const TsvRow* Find(std::string_view table, std::string_view key) const;
    const TsvRow* Find(std::string_view table, int key) const { return Find(table, std::to_string(key)); }
    const TsvRow& Row(std::string_view table, int key) const;
    /// The keys of a table, as numbers.
    std::vector<int> Ids(std::string_view table) const;
    const Json& PublicConfig() const { return publicConfig; }
    /// The fish paths' text, for whoever needs to know where a fish swims.
    const std::string& PathText() const { return pathText; }

    int64_t Multiple(int weapon) const { return Row("ct_weapon", weapon).Long("multiple"); }
    /// Whether that much experience takes a player of the level to the next one ("ct_user_level"): false at the top.
    bool PassesLevel(int level, int64_t exp) const;
    /// The items that a bag holds no more of than their "max_number", with it.
    std::map<int, int64_t> ItemCaps() const;
    const FishTrack& Track(std::string_view name) const;
    /// In the order of their names.
    std::vector<const FishTrack*> Tracks(std::string_view prefix) const;

private:
    const TsvTable& Table(std::string_view name) const;
    FishTrack ParseTrack(std::string_view name, std::string_view text) const;

    std::map<std::string, TsvTable, std::less<>> tables;
    Json publicConfig;
    std::string pathText;
    std::map<int, FishKind> kinds;
    std::map<std::string, FishTrack, std::less<>> tracks;
};

}  // namespace reef::standin
