#include <filesystem>
#include <map>

#include "engine/base/error.h"
#include "engine/resources/location.h"
#include "tools/pack/step.h"

namespace reef {
namespace {

/// Fish and effects are asked for by their bare names, whichever sub-folder they are in.
void ListPrefabs(PackRun& run) {
    std::map<std::string, std::string> sourceOfName;
    std::string manifest = "// template name, location\n";
    for (const char* folder : {"fish", "effect"}) {
        for (const std::string& source : run.List(folder, ".xml")) {
            const auto [first, added] = sourceOfName.emplace(std::filesystem::path(source).stem(), source);
            if (!added) run.Refuse(source, 1, fmt::format("{} has the same name", run.PathOf(first->second)));
            manifest += fmt::format("{}\t{}\n", first->first, LocationOf(source));
        }
    }
    run.Emit(std::string(kPrefabManifestAsset), manifest);
}

const PackStep kStep{"prefab manifest", ListPrefabs};

}  // namespace
}  // namespace reef
