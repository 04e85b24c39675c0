/*
 * Joins tab-separated text sources into one table with a single header. Bad lines and repeated
 * keys are refused where they stand, and the loop goes on so that one run reports them all.
 */
#include <map>

#include "engine/base/error.h"
#include "engine/resources/location.h"
#include "tools/pack/source_lines.h"
#include "tools/pack/step.h"

namespace reef {
namespace {

/// Merges the features' fragments into the one language table.
void PackTexts(PackRun& run) {
    std::string table = "key\tstring_zhcn\n";
    std::map<std::string, std::string> definedAt;
    for (const std::string& name : run.Take("texts", ".tsv")) {
        for (const auto& [number, cells] : TabSeparatedLines(run.Read(name))) {
            // A tab inside a text makes a third cell and is refused here too.
            if (cells.size() != 2 || cells[0].empty()) {
                run.Refuse(name, number, "expected a key, one tab and a text");
                continue;
            }
            // emplace leaves an earlier entry alone, so a third use of a key is reported against
            // the first, not the second.
            const auto [first, added] = definedAt.emplace(cells[0], fmt::format("{}:{}", run.PathOf(name), number));
            if (!added)
                run.Refuse(name, number,
                           fmt::format("the key \"{}\" is already defined at {}", cells[0], first->second));
            table += fmt::format("{}\t{}\n", cells[0], cells[1]);
        }
    }
    run.Emit(std::string(kLanguageTableAsset), table);
}

const PackStep kStep{"texts", PackTexts};

}  // namespace
}  // namespace reef
