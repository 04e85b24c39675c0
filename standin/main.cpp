/*
 * Turns the command line into the server's options and runs the server until SIGINT or SIGTERM.
 * The log level, data directory and settings are applied before the server is built;
 * ServeUntilSignalled then prints its address and sleeps. An exception on the way becomes a
 * message and exit status 1.
 */
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include "engine/base/log.h"
#include "engine/base/settings_help.h"
#include "engine/io/files.h"
#include "standin/server.h"

namespace reef::standin {
namespace {

/// As many open files as the system lets this process have, so that the server's own limits on connections are what
/// refuses one, not a lack of descriptors.
void RaiseOpenFiles() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    // Raising the soft limit to the hard one needs no privilege. If it fails, the process goes on
    // with the limit it had.
    setrlimit(RLIMIT_NOFILE, &files);
}

void ServeUntilSignalled(const ServerOptions& options) {
    RaiseOpenFiles();
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);  // before the threads start, so that they inherit it

    const Server server(options);
    fmt::print("{}\n", server.Url());
    // Output to a pipe is buffered, so without the flush a program that waits for the address
    // would not get it while this one sleeps.
    std::fflush(stdout);
    int signal = 0;
    // A signal that came during the construction is still pending and ends the wait at once.
    // Returning from here runs the server's destructor, which the signals' default action would
    // skip.
    sigwait(&endings, &signal);
}

}  // namespace
}  // namespace reef::standin

int main(int argc, char** argv) {
    using namespace reef;
    standin::ServerOptions options;
    std::string dataDir;
    std::vector<std::string> settings;
    bool verbose = false;
    std::string payments = "none";
    const CLI::Range port(0, 65535);
    CLI::App app("Reefshot's local server, for several clients at one table", "reefshot-server");
    app.set_version_flag("--version", "reefshot-server " REEF_VERSION);
    app.add_option("--data-dir", dataDir, "Keep the accounts here")->type_name("DIR");
    app.add_option("--listen", options.listen, "The address to listen on (127.0.0.1)")->type_name("ADDRESS");
    app.add_option("--http-port", options.httpPort, "The web port; 0 for a free one")->check(port)->option_text("N");
    app.add_option("--game-port", options.gamePort, "The game port; 0 for a free one")->check(port)->option_text("N");
    app.add_option("--game-address", options.gameAddress, "Where clients are sent to play")->type_name("HOST:PORT");
    // The option may be repeated, but each takes one value; a vector option would otherwise go on
    // to take the arguments after it.
    app.add_option("--set", settings, "Change a setting")->type_name("KEY=VALUE")->allow_extra_args(false);
    app.add_flag("--print-sms-codes", options.smsToTerminal,
                 "Print the codes of logins by phone number, as no SMS is sent");
    app.add_option("--payments", payments,
                   "Products for money: none are sold (none), or every player gets them for nothing (free)")
        ->check(CLI::IsMember({"none", "free"}))
        ->option_text("none|free");
    app.add_flag("--verbose", verbose, "Print the whole log");
    app.footer(SettingsHelp);
    // Returns from main here on --help, --version or a bad argument, with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);
    try {
        if (verbose) Log::SetPrintLevel(Log::Level::Info);
        if (!dataDir.empty()) Files::UseDataDir(dataDir);
        for (const std::string& assignment : settings) Settings::Assign(assignment);
        // Read back from Files, since dataDir stays empty without --data-dir.
        options.dataDir = Files::DataDir();
        // The check on the option lets only two words through, so whatever is not "free" is
        // "none".
        options.payments = payments == "free" ? standin::Payments::Free : standin::Payments::Refused;
        standin::ServeUntilSignalled(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "reefshot-server: {}\n", error.what());
        return 1;
    }
}
