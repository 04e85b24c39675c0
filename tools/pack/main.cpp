/*
 * Reads the command line and either packs the project or, with --preview, draws a contact sheet
 * and publishes nothing. The exit code is 0 for a finished or needless run and 1 for refused
 * content or an exception.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/io/files.h"
#include "engine/resources/mount.h"
#include "tools/pack/conversion.h"
#include "tools/pack/packer.h"
#include "tools/pack/preview.h"

namespace {

// Problems go to stderr, one to a line, with their count after them. A run that had nothing to do
// prints nothing and still succeeds.
int Report(const reef::PackOutcome& outcome) {
    for (const std::string& problem : outcome.problems) fmt::print(stderr, "{}\n", problem);
    if (!outcome.problems.empty()) {
        fmt::print(stderr, "reefshot-pack: refused, {} to mend\n", outcome.problems.size());
        return 1;
    }
    if (!outcome.upToDate) fmt::print("-- Packed {} assets as version {}\n", outcome.assets, outcome.version);
    return 0;
}

}  // namespace

// The try covers the whole body, so a failure while the default folders are worked out is reported
// like any other.
int main(int argc, char** argv) try {
    using namespace reef;
    // These are defaults: add_option binds to the fields by reference, and parsing overwrites just
    // those that are given.
    PackOptions options{.root = ".",
                        .out = PackedFolder(),
                        .state = Files::ProgramDir() + "/../pack",
                        .cache = Files::CacheDir() + "/pack"};
    std::pair<std::string, std::string> preview;

    CLI::App app("Checks content/ and hot/ and packs them into signed bundles.", "reefshot-pack");
    app.set_version_flag("--version", REEF_VERSION);
    app.add_option("--root", options.root, "The folder that holds content/ and hot/")->type_name("DIR");
    app.add_option("--out", options.out, "Where the packed content goes")->type_name("DIR");
    app.add_option("--state", options.state, "Where the signing key is kept")->type_name("DIR");
    app.add_option("--cache", options.cache, "Where drawn art and sound are kept between runs")->type_name("DIR");
    app.add_option("--preview", preview, "Pack nothing; draw a contact sheet of an atlas, an SVG file or a folder")
        ->type_name("ATLAS_OR_SVG PNG");
    // The macro returns from main by itself after --help, --version or a bad argument.
    CLI11_PARSE(app, argc, argv);

    if (preview.first.empty()) return Report(Pack(options));
    // Run is never called for a preview; the object only lists and reads sources.
    Conversion project(options.root, options.cache);
    WritePreview(project, preview.first, preview.second);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "reefshot-pack: {}\n", error.what());
    return 1;
}
