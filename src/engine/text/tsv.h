#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

/// One row of a TsvTable. Every error names the table, the row's key and the column.
class TsvRow {
public:
    const std::string& Key() const { return cells.front(); }
    const std::string& KeyColumn() const { return header->columns.front(); }
    int IntKey() const;

    const std::string& Text(std::string_view column) const;
    int Int(std::string_view column) const;
    int64_t Long(std::string_view column) const;
    float Float(std::string_view column) const;

    /// The cell as `parse` reads it.
    template <class Parse>
    auto Read(std::string_view column, Parse parse) const {
        const std::string& cell = Text(column);
        try {
            return parse(cell);
        } catch (const std::exception& error) {
            Reject(column, error.what());
        }
    }

    [[noreturn]] void Reject(std::string_view column, std::string_view why) const;

private:
    friend class TsvTable;

    struct Header {
        std::string table;
        std::vector<std::string> columns;
    };

    std::shared_ptr<const Header> header;
    std::vector<std::string> cells;
};

/// A tab-separated text whose first line names the columns and whose first column holds the keys.
///
/// Carriage returns are dropped and a line with another cell count than the header's is skipped. Of two rows with one
/// key the later one holds, at the earlier one's position; of two columns with one name the later one holds.
class TsvTable {
public:
    /// `name` is for error messages.
    TsvTable(std::string name, std::string_view text);

    const std::vector<std::string>& Columns() const { return header->columns; }
    const std::vector<TsvRow>& Rows() const { return rows; }

private:
    std::shared_ptr<const TsvRow::Header> header;
    std::vector<TsvRow> rows;
};

/// Readers of list cells, for TsvRow::Read. All of them cut at "," and keep empty parts.
namespace Cell {

/// Every part must be a number, so an empty cell fails.
std::vector<int> StrictInts(std::string_view cell);
/// A part that is no number reads as 0.
std::vector<int> LenientInts(std::string_view cell);
/// Lenient lists joined by ";".
std::vector<std::vector<int>> IntGroups(std::string_view cell);
std::vector<std::string> Texts(std::string_view cell);
/// As Texts, but an empty cell has no entries.
std::vector<std::string> TextsOrNone(std::string_view cell);

}  // namespace Cell

}  // namespace reef
