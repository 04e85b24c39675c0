#pragma once

#include "engine/resources/manifest.h"
#include "tools/pack/step.h"

namespace reef {

/// Decides from content/groups which bundle an asset goes into.
class Grouping {
public:
    explicit Grouping(PackRun& run);

    /// The name, group and built-in flag of the asset's bundle.
    BundleInfo BundleFor(std::string_view asset) const;

private:
    std::map<std::string, std::string> groupOfPrefix;
};

}  // namespace reef
