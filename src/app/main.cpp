#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/client.h"
#include "app/frame_loop.h"
#include "engine/base/application.h"
#include "engine/base/huge_pages.h"
#include "engine/base/log.h"
#include "engine/base/settings_help.h"
#include "engine/io/files.h"
#include "standin/server.h"

namespace reef {
namespace {

void Play(const ClientOptions& options) {
    Log::SetPrintLevel(Log::Level::Error);  // warnings include the link's everyday news, which is not for players
    Configure(options);
    // Declared before the client, so it is destroyed after it: the client never outlives the
    // server it plays on.
    std::optional<standin::Server> standIn;
    if (options.server.empty())
        standIn.emplace(standin::ServerOptions{
            .dataDir = Files::DataDir(), .smsToTerminal = true, .payments = standin::Payments::Sheet});
    Client client(options);
    client.Launch(standIn ? standIn->Url() : options.server);
    for (FrameLoop loop(client); !Application::quitRequested;) loop.Step();
}

}  // namespace
}  // namespace reef

int main(int argc, char** argv) {
    reef::RestartOnHugePages(argv);
    reef::ClientOptions options;
    CLI::App app("Reefshot, a four-seat fish-shooting arcade game", "reefshot");
    app.set_version_flag("--version", "reefshot " REEF_VERSION);
    app.add_option("--data-dir", options.dataDir, "Keep settings, preferences and cache here")->type_name("DIR");
    app.add_option("--server", options.server, "Play on this server instead of a local one")->type_name("URL");
    // With extra arguments off, one --set takes one KEY=VALUE, and a second setting needs its own
    // --set.
    app.add_option("--set", options.settings, "Change a setting")->type_name("KEY=VALUE")->allow_extra_args(false);
    app.add_option("--size", options.size, "The window's size")->type_name("WxH");
    app.add_flag("--fullscreen", options.fullScreen, "Fill the screen (Alt+Enter switches)");
    app.add_flag("--mute", options.mute, "Play no sound");
    app.add_flag("--verbose", options.verbose, "Print the whole log, not only errors");
    app.footer(reef::SettingsHelp);
    // Returns from main for --help, --version or a bad argument, so none of these starts the game.
    CLI11_PARSE(app, argc, argv);
    try {
        reef::Play(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "reefshot: {}\n", error.what());
        return 1;
    }
}
