// launch_vs_bare: a warm launch up to the login screen's first picture, over a bare window's first picture.

#include <GLES3/gl3.h>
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
#include "engine/widgets/button.h"
#include "standin/server.h"

namespace reef::bench {
namespace {

constexpr int kRounds = 5;
constexpr double kLongestLaunchSeconds = 60;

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

const Benchmark kLaunch{{"launch_vs_bare"}, MeasureLaunch};

}  // namespace
}  // namespace reef::bench
