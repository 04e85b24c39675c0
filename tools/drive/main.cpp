/*
 * Turns the command line into client options, a script path, a seed and a folder for screenshots,
 * and makes PlayScript's answer the exit status: 0 when the script ran through, 1 when it failed.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/huge_pages.h"
#include "tools/drive/script.h"

int main(int argc, char** argv) {
    reef::RestartOnHugePages(argv);
    reef::ClientOptions options;
    std::string script, outDir = "shots";
    uint64_t seed = 1;
    CLI::App app("Runs the whole client without a screen, played by a Lua script", "reefshot-drive");
    app.add_option("script", script, "The script (see docs/scripting.md)")->required()->check(CLI::ExistingFile);
    app.add_option("--data-dir", options.dataDir, "Keep the data here instead of in a temporary folder")
        ->type_name("DIR");
    app.add_option("--server", options.server, "Play on this server, in real time")->type_name("URL");
    // One pair for each --set: in `--set a=1 play.lua` the second word stays free to be the script
    // instead of a second setting.
    app.add_option("--set", options.settings, "Change a setting")->type_name("KEY=VALUE")->allow_extra_args(false);
    app.add_option("--seed", seed, "The seed of the random numbers")->type_name("N");
    app.add_option("--size", options.size, "The screen's size")->type_name("WxH");
    app.add_option("--out", outDir, "Where screenshots go")->type_name("DIR");
    app.add_flag("--verbose", options.verbose, "Print the whole log");
    CLI11_PARSE(app, argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // what a script printed must not be lost with the process
    // PlayScript reports a failing script itself and returns false. What arrives here was thrown
    // outside its own try block, such as while reading the script or setting up the session.
    try {
        return reef::drive::PlayScript(script, options, outDir, seed) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "reefshot-drive: {}\n", error.what());
        return 1;
    }
}
