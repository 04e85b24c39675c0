#include "tools/pack/grouping.h"

#include "engine/base/error.h"
#include "engine/io/files.h"
#include "tools/pack/source_lines.h"

namespace reef {
namespace {

constexpr std::string_view kDefaultGroup = "base";
/// Built-in bundles are patched with the default group.
constexpr std::string_view kBuiltIn = "builtin";

/// What is patched as one: a picture, an atlas or a sound bank with its companions, and else a folder.
std::string_view UnitOf(std::string_view asset) {
    for (const std::string_view bulky : {"atlas/", "textures/", "sounds/"})
        if (asset.starts_with(bulky)) return asset.substr(0, asset.find('.'));
    const size_t slash = asset.rfind('/');
    return slash == asset.npos ? "root" : asset.substr(0, slash);
}

}  // namespace

Grouping::Grouping(PackRun& run) {
    for (const std::string& name : run.Take("groups", ".tsv")) {
        for (const auto& [number, cells] : TabSeparatedLines(run.Read(name))) {
            if (cells.size() != 2 || !Files::IsPlainName(cells[1]))
                run.Refuse(name, number, "expected the start of an asset's name, one tab and a group");
            else if (!groupOfPrefix.emplace(cells[0], cells[1]).second)
                run.Refuse(name, number, fmt::format("\"{}\" already has a group", cells[0]));
        }
    }
}

BundleInfo Grouping::BundleFor(std::string_view asset) const {
    std::string_view group = kDefaultGroup;
    for (const auto& [prefix, itsGroup] : groupOfPrefix)  // of those that match, the longest comes last
        if (asset.starts_with(prefix)) group = itsGroup;
    return {.name = fmt::format("{}:{}", group, UnitOf(asset)),
            .group = std::string(group == kBuiltIn ? kDefaultGroup : group),
            .builtIn = group == kBuiltIn};
}

}  // namespace reef
