/*
 * Loads the game's tables from their sources, with single ones replaced by a test. The paths are
 * relative, so the process must run in the folder that holds "content". `TableWith` builds a text
 * that can be handed to `LoadTables` as a replacement.
 */
#include "tests/support/tables.h"

#include <filesystem>
#include <fstream>

#include "config/store.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

std::string ReadSource(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string SourceOf(const std::string& name) {
    if (name != "ct_language_key") {
        return ReadSource("content/tables/" + name + (name.starts_with("cj_") ? ".json" : ".tsv"));
    }
    std::string table = "key\tstring_zhcn\n";
    // The added line break keeps the last row of one file apart from the first row of the next.
    for (const auto& entry : std::filesystem::directory_iterator("content/texts")) table += ReadSource(entry) + "\n";
    return table;
}

}  // namespace

void LoadTables(const std::map<std::string, std::string>& replaced) {
    // A fresh store drops what an earlier test replaced.
    Config::inst = Config::Store();
    Config::inst.Load([&](std::string_view view) {
        const std::string name(view);
        return replaced.contains(name) ? replaced.at(name) : SourceOf(name);
    });
}

std::string TableWith(const std::string& name, std::initializer_list<std::map<std::string, std::string>> rows) {
    auto columns = TsvTable(name, SourceOf(name)).Columns();
    std::string text = Strings::Join(columns, "\t");
    // Renamed after the heading is joined, so the text keeps the real name while rows say "key".
    // With columns id, name and cost, {key: 5, cost: 9} becomes 5, 0, 9.
    columns.front() = "key";
    for (const auto& row : rows) {
        std::vector<std::string> cells;
        for (const auto& column : columns) cells.push_back(row.contains(column) ? row.at(column) : "0");
        text += "\n" + Strings::Join(cells, "\t");
    }
    return text;
}

}  // namespace reef
