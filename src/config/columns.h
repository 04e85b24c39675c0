#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/tsv.h"

namespace reef {
template <class T>
class Members;
}

namespace reef::Config {

/// What a record's `Describe` fills in: its fields and the columns that they come from. The one list both reads a row
/// and gives scripts the fields.
template <class Record>
class Columns {
public:
    static Record Read(const TsvRow& row) {
        Record record;
        Columns columns(&record, &row, nullptr);
        Record::Describe(columns);
        return record;
    }

    static void Expose(Members<Record>& members) {
        Columns columns(nullptr, nullptr, &members);
        Record::Describe(columns);
    }

    /// The field that takes the row's first cell, whatever that column is called.
    template <class F>
    void Key(std::string_view name, F Record::*field) {
        if (members) return State(name, field);
        if constexpr (std::is_same_v<F, int>) {
            record->*field = row->IntKey();
        } else {
            record->*field = row->Key();
        }
    }

    /// A number or a text. Without `column`, the column has the field's name.
    template <class F>
    void Column(std::string_view name, F Record::*field, std::string_view column = {}) {
        if (members) return State(name, field);
        ReadCell(column.empty() ? name : column, record->*field);
    }

    /// A cell with a form of its own.
    template <class F>
    void Column(std::string_view name, F Record::*field, std::string_view column, F (*parse)(std::string_view)) {
        if (members) return State(name, field);
        record->*field = row->Read(column, parse);
    }

    /// A field that no column fills.
    template <class F>
    void State(std::string_view name, F Record::*field) {
        if (members) members->Field(name, field);
    }

private:
    Columns(Record* record, const TsvRow* row, Members<Record>* members) : record(record), row(row), members(members) {}

    void ReadCell(std::string_view column, int& value) { value = row->Int(column); }
    void ReadCell(std::string_view column, int64_t& value) { value = row->Long(column); }
    void ReadCell(std::string_view column, float& value) { value = row->Float(column); }
    void ReadCell(std::string_view column, std::string& value) { value = row->Text(column); }

    Record* record;
    const TsvRow* row;
    Members<Record>* members;
};

}  // namespace reef::Config
