#include <algorithm>

#include "engine/base/error.h"
#include "engine/io/json.h"
#include "engine/text/strings.h"
#include "tools/pack/step.h"

namespace reef {
namespace {

void CheckRows(PackRun& run, const std::string& name) {
    const auto lines = Strings::Split(run.Read(name), '\n');
    const auto cellsOf = [](const std::string& line) { return std::count(line.begin(), line.end(), '\t') + 1; };
    for (size_t i = 1; i < lines.size(); ++i)
        if (!Strings::Trim(lines[i]).empty() && cellsOf(lines[i]) != cellsOf(lines[0]))
            run.Refuse(name, static_cast<int>(i + 1),
                       fmt::format("{} cells under a header of {}", cellsOf(lines[i]), cellsOf(lines[0])));
}

/// Tables are packed as they stand; this only refuses the ones that would stop the game at its start.
void CheckTables(PackRun& run) {
    for (const std::string& name : run.List("tables", ".tsv")) CheckRows(run, name);
    for (const std::string& name : run.List("", ".json")) {
        try {
            Json::Parse(run.Read(name));
        } catch (const Error& error) {
            run.Refuse(name, 1, error.what());
        }
    }
}

const PackStep kStep{"tables", CheckTables};

}  // namespace
}  // namespace reef
