/*
 * Runs the whole pack in order: compare the stamp, convert, check, publish, write a new stamp. A
 * problem ends it before publishing, so the old stamp and the packed folder both stay.
 */
#include "tools/pack/packer.h"

#include <filesystem>

#include "engine/base/error.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/text/strings.h"
#include "tools/pack/checks.h"
#include "tools/pack/publish.h"

namespace reef {
namespace {

/// All that a run depends on, and what it left. The program counts because templates are checked against its classes.
std::string Stamp(const std::string& sources, std::string_view key, const std::string& out) {
    const auto linked = std::filesystem::last_write_time("/proc/self/exe").time_since_epoch().count();
    // The names in the output folder count too, so a file deleted from there brings on a new run.
    return Crypto::Sha256Hex(fmt::format("{} {} {} {}", sources, linked, key, Strings::Join(Files::List(out), " ")));
}

}  // namespace

PackOutcome Pack(const PackOptions& options) {
    Conversion conversion(options.root, options.cache);
    const std::string key = SigningKey(options.state + "/signing.key");
    // Taken before converting: a source edited during the run won't match this stamp, and the next
    // run packs it.
    const std::string sources = conversion.Fingerprint();
    const std::string stampPath = options.state + "/stamp";
    if (Files::TryRead(stampPath) == Stamp(sources, key, options.out)) return {.upToDate = true};

    // Must come before Run, as it takes the group tables, which would otherwise be copied as
    // assets.
    const Grouping grouping(conversion);
    const AssetSet assets = conversion.Run();
    PackOutcome outcome{.problems = conversion.Problems(), .assets = assets.size()};
    if (outcome.problems.empty()) outcome.problems = CheckAssets(assets, grouping);
    if (!outcome.problems.empty()) return outcome;

    outcome.version = Publish(assets, grouping, key, options.out);
    // Computed again because publishing may have changed the file names in the folder.
    Files::Write(stampPath, Stamp(sources, key, options.out));
    return outcome;
}

}  // namespace reef
