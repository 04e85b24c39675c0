/*
 * Gathers the steps as they are constructed and lists them by name.
 */
#include "tools/pack/step.h"

#include <algorithm>

namespace reef {
namespace {

std::vector<const PackStep*>& Registered() {
    // Built on first use, so steps in other source files can register in whatever order their
    // globals are initialised.
    static std::vector<const PackStep*> steps;
    return steps;
}

}  // namespace

PackStep::PackStep(std::string_view name, void (*run)(PackRun&)) : name(name), run(run) {
    Registered().push_back(this);
}

std::vector<const PackStep*> PackStep::All() {
    auto steps = Registered();
    std::sort(steps.begin(), steps.end(), [](const PackStep* a, const PackStep* b) { return a->name < b->name; });
    return steps;
}

}  // namespace reef
