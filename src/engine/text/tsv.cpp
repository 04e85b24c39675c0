/*
 * Parses tab-separated text into rows and reads their cells by column name. The TsvTable
 * constructor builds one header that its rows share, and admits only rows with as many cells as
 * the header has columns, which lets TsvRow::Text index without a check. Typed getters go through
 * Read, which turns a parser's exception into a Reject naming the place.
 */
#include "engine/text/tsv.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/text/strings.h"

namespace reef {

int TsvRow::IntKey() const {
    const auto key = Strings::TryParseInt(Key());
    if (!key) Reject(KeyColumn(), "the key is not an integer");
    return *key;
}

const std::string& TsvRow::Text(std::string_view column) const {
    const auto& columns = header->columns;
    // Searching backwards makes the later of two equal names win. With columns a, b, a the first
    // hit for "a" is at distance 3 from rend, hence cell 2.
    const auto found = std::find(columns.rbegin(), columns.rend(), column);
    if (found == columns.rend()) Reject(column, "no such column");
    return cells[columns.rend() - found - 1];
}

int TsvRow::Int(std::string_view column) const { return Read(column, Strings::ParseInt); }

int64_t TsvRow::Long(std::string_view column) const { return Read(column, Strings::ParseLong); }

float TsvRow::Float(std::string_view column) const { return Read(column, Strings::ParseFloat); }

void TsvRow::Reject(std::string_view column, std::string_view why) const {
    Fail("table {}, row \"{}\", column \"{}\": {}", header->table, Key(), column, why);
}

TsvTable::TsvTable(std::string name, std::string_view text) {
    const auto lines = Strings::Split(Strings::Replace(text, "\r", ""), '\n');
    // Split returns at least one piece, so front() exists even for an empty text.
    header = std::make_shared<TsvRow::Header>(std::move(name), Strings::Split(lines.front(), '\t'));

    std::unordered_map<std::string, size_t> positions;
    for (size_t i = 1; i < lines.size(); ++i) {
        TsvRow row;
        // Sharing ownership lets a row copied out of the table outlive it and still resolve its
        // columns.
        row.header = header;
        row.cells = Strings::Split(lines[i], '\t');
        // This also drops the empty line after a final newline, which splits into one cell, if the
        // table has several columns.
        if (row.cells.size() != header->columns.size()) continue;

        // rows.size() is the place a new key would take; for a known key the stored place is
        // returned and that row is overwritten. The key is copied into the map before the row is
        // moved away.
        const auto [position, isNew] = positions.try_emplace(row.Key(), rows.size());
        if (isNew) rows.emplace_back();
        rows[position->second] = std::move(row);
    }
}

namespace Cell {

std::vector<int> StrictInts(std::string_view cell) {
    std::vector<int> values;
    for (const auto& part : Texts(cell)) values.push_back(Strings::ParseInt(part));
    return values;
}

std::vector<int> LenientInts(std::string_view cell) {
    std::vector<int> values;
    // Numbers beyond the int range read as 0 too: "1,,x" gives 1, 0, 0, and an empty cell gives a
    // single 0.
    for (const auto& part : Texts(cell)) values.push_back(Strings::TryParseInt(part).value_or(0));
    return values;
}

std::vector<std::vector<int>> IntGroups(std::string_view cell) {
    std::vector<std::vector<int>> groups;
    // "1,2;3" gives {1, 2} and {3}; an empty cell gives one group holding a 0.
    for (const auto& group : Strings::Split(cell, ';')) groups.push_back(LenientInts(group));
    return groups;
}

std::vector<std::string> Texts(std::string_view cell) { return Strings::Split(cell, ','); }

std::vector<std::string> TextsOrNone(std::string_view cell) {
    return cell.empty() ? std::vector<std::string>() : Texts(cell);
}

}  // namespace Cell

}  // namespace reef
