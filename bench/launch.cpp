// The launch, and the game at rest:
// - launch_vs_bare: a warm launch up to the login screen's first picture, over a bare window's first picture;
// - launch_ms: the game's program started with a saved login, from its exec to the lobby's first frame;
// - idle_cpu_awake: the share of one core that the same process takes over the first ten seconds of the lobby left
//   alone, before it rests;
// - idle_cpu: the same share over ten seconds of the lobby left alone long enough to rest.

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <GLES3/gl3.h>
#include <fcntl.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/client.h"
#include "bench/benchmark.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "engine/script/lua_host.h"
#include "engine/widgets/button.h"
#include "standin/server.h"
#include "tools/drive/session.h"

namespace reef::bench {
namespace {

constexpr int kRounds = 5;
constexpr double kLongestLaunchSeconds = 60;
constexpr double kIdleSettlingSeconds = 2, kIdleSeconds = 10;
// From the lobby's first frame until it rests: 15 s untouched and 2 s of easing, then the shoals in flight finish
// crossing, which the slowest does some 20 s later.
constexpr double kRestingSeconds = 45;
constexpr std::string_view kLobbyShown = "the lobby scene is on the screen";

/// A process opens a display and launches only once, so every round gets a new one. `work` ends it with `Arrive`.
void InNewProcess(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        Guard("launching", work);
        _exit(1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) Fail("a launch has failed");
}

/// Shutting down is no part of the figure.
[[noreturn]] void Arrive() { _exit(0); }

void OpenBareWindow() {
    Display display({.offscreen = true});
    glClear(GL_COLOR_BUFFER_BIT);
    display.Present();
    Arrive();
}

/// The loop of the real program, with the consent given when it is asked for.
void Launch(const std::string& dataDir) {
    const ClientOptions options{.dataDir = dataDir, .mute = true, .offscreen = true};
    Configure(options);
    const standin::Server standIn({.dataDir = Files::DataDir()});
    Client client(options);
    client.Launch(standIn.Url());
    const double start = Clock::SteadySeconds();
    for (double previous = start; previous < start + kLongestLaunchSeconds;) {
        const double now = Clock::SteadySeconds();
        client.Update(static_cast<float>(now - std::exchange(previous, now)));
        client.Draw();
        client.GetDisplay().Present();
        if (World::Find("loginNew")) {
            client.GetDisplay().WaitUntilShown();
            Prefs::Save();
            Arrive();
        }
        if (const ObjectRef agree = World::Find("btnAgree")) agree->GetComponent<Button>()->onClick.Emit();
        client.GetDisplay().WaitForNextFrame();
    }
}

void MeasureLaunch() {
    const Files::TempFolder data;
    // The comparison's warm-up is the first launch, which fills the cache.
    const Comparison times =
        Compare([&] { InNewProcess([&] { Launch(data.Path()); }); }, [] { InNewProcess(OpenBareWindow); }, kRounds);
    Log::Info("launch {:.3f} s, bare window {:.3f} s", times.ours, times.bare);
    Report("launch_vs_bare", times.Ratio());
}

/// Consents and logs in through the real buttons, so that the next launch logs in by itself.
void SaveLogin(const std::string& dataDir) {
    InNewProcess([&] {
        const ClientOptions options{.dataDir = dataDir, .mute = true, .offscreen = true};
        Configure(options);
        drive::Session session(options, dataDir);
        LuaHost script;
        script.Import("Drive");
        script.Run("login()", "login");
        Prefs::Save();
        Arrive();
    });
}

/// The game's own program, beside this one, as a player starts it: in a window of its own, with its own rasteriser
/// threads. Its log comes through a pipe.
class Game {
public:
    explicit Game(const std::string& dataDir) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) Fail("no pipe for the game's log");
        const std::string program = Files::Inside(ProgramFolder(), "reefshot");
        started = std::chrono::steady_clock::now();
        pid = fork();
        if (pid == 0) {
            dup2(ends[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
            unsetenv("LP_NUM_THREADS");
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            execl(program.c_str(), "reefshot", "--data-dir", dataDir.c_str(), "--mute", "--verbose", "--set",
                  "standin.welcome_gifts=false", "--set", "standin.start_film=false", nullptr);
            _exit(127);
        }
        close(ends[1]);
        log = ends[0];
        if (pid < 0) Fail("{} could not be started", program);
    }

    ~Game() {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(log);
    }

    /// Seconds from the exec to the line that contains `text`, reading the log as it comes.
    double SecondsUntil(std::string_view text, double longest) {
        for (const auto end = Since(longest); std::chrono::steady_clock::now() < end;) {
            for (size_t newline; (newline = unread.find('\n')) != std::string::npos; unread.erase(0, newline + 1))
                if (std::string_view(unread).substr(0, newline).find(text) != std::string_view::npos) {
                    unread.erase(0, newline + 1);
                    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                }
            if (!Read(end)) Fail("the game ended before it said \"{}\"", text);
        }
        Fail("the game did not say \"{}\" within {} s", text, longest);
    }

    double SecondsSinceStart() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }

    /// Lets it run, its log read and dropped.
    void Leave(double seconds) {
        for (const auto end = Since(SecondsSinceStart() + seconds); std::chrono::steady_clock::now() < end;) {
            if (!Read(end)) Fail("the game ended while it was left alone");
            unread.clear();
        }
    }

    /// What its threads have run, user and system time together.
    double CpuSeconds() const {
        std::ifstream file(fmt::format("/proc/{}/stat", pid));
        std::string line;
        std::getline(file, line);
        // The fields after the name, which is in brackets and may hold blanks; utime and stime are the 14th and 15th.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        for (int skipped = 3; skipped < 14; ++skipped) fields >> field;
        long long user = 0, system = 0;
        if (!(fields >> user >> system)) Fail("the game's times could not be read");
        return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    static std::string ProgramFolder() {
        std::string self(4096, '\0');
        const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
        if (length <= 0) Fail("this program's folder is unknown");
        self.resize(static_cast<size_t>(length));
        return self.substr(0, self.rfind('/'));
    }

    std::chrono::steady_clock::time_point Since(double seconds) const {
        return started +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    }

    /// False once the log has ended.
    bool Read(std::chrono::steady_clock::time_point until) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd waiting{.fd = log, .events = POLLIN};
        if (poll(&waiting, 1, static_cast<int>(std::max<long long>(left.count(), 0))) <= 0) return true;
        char buffer[4096];
        const ssize_t got = read(log, buffer, sizeof buffer);
        if (got <= 0) return false;
        unread.append(buffer, static_cast<size_t>(got));
        return true;
    }

    pid_t pid = -1;
    int log = -1;
    std::chrono::steady_clock::time_point started;
    std::string unread;
};

std::vector<double> Milliseconds(std::vector<double> seconds) {
    for (double& each : seconds) each *= 1000;
    return seconds;
}

void MeasureGame() {
    const Files::TempFolder data;
    SaveLogin(data.Path());
    std::vector<double> launches;
    double awake = 0, resting = 0;
    // The first round fills the caches.
    for (int round = -1; round < kRounds; ++round) {
        Game game(data.Path());
        const double seconds = game.SecondsUntil(kLobbyShown, kLongestLaunchSeconds);
        if (round >= 0) launches.push_back(seconds);
        if (round + 1 < kRounds) continue;
        // Counted from the lobby's first frame, `seconds` after the exec.
        const auto cpuShare = [&](double from) {
            game.Leave(from - (game.SecondsSinceStart() - seconds));
            const double before = game.CpuSeconds();
            game.Leave(kIdleSeconds);
            return (game.CpuSeconds() - before) / kIdleSeconds;
        };
        awake = cpuShare(kIdleSettlingSeconds);
        resting = cpuShare(kRestingSeconds);
    }
    Log::Info("launches to the lobby: {} ms", fmt::format("{:.0f}", fmt::join(Milliseconds(launches), " ms, ")));
    Report("launch_ms", Median(launches) * 1000);
    Report("idle_cpu_awake", awake);
    Report("idle_cpu", resting);
}

const Benchmark kLaunch{{"launch_vs_bare"}, MeasureLaunch};
const Benchmark kGame{{"launch_ms", "idle_cpu_awake", "idle_cpu"}, MeasureGame};

}  // namespace
}  // namespace reef::bench
