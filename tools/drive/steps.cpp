// The script functions that concern the run as a whole.

#include "engine/audio/audio_engine.h"
#include "engine/base/application.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/settings.h"
#include "engine/render/display.h"
#include "engine/scene/template.h"
#include "tools/drive/looking.h"
#include "tools/drive/script.h"
#include "tools/drive/session.h"
#include "ui/windows/ui_popup.h"

namespace reef::drive {
namespace {

ObjectRef Open(std::string_view bundle, std::string_view name) {
    // As the first step of a script, this also brings about the launch, since waiting steps
    // frames. It throws if the popup root does not appear in time.
    Wait("/ui_popup");
    const ObjectRef window = UIPopup::Load(bundle, name, false);
    // Gives the new window one update before the script looks at it, and throws if loading it
    // logged an unexpected error.
    Session::Current().Frame();
    return window;
}

ObjectRef Spawn(std::string_view name, ObjectRef parent) {
    const auto found = Template::Find(name);
    if (!found) Fail("unknown template \"{}\"", name);
    return found->Instantiate(parent);
}

void Resize(int width, int height) {
    Session::Current().GetClient().GetDisplay().Resize(width, height);
    // Lets the client update once at the new size before the script goes on.
    Session::Current().Frame();
}

void Shot(std::string_view name) {
    Session::Current().Shot(name);
    // Taking a picture draws without going through Frame, so errors logged while drawing would
    // otherwise surface only at the next step.
    Session::Current().CheckLog();
}

}  // namespace

REEF_EXPOSE(Drive, s) {
    // The plus turns a lambda without captures into a plain function pointer, the same kind of
    // thing as the named functions below.
    s.Function(
        "stage", +[] { Session::Current().UseStage(); });
    s.Function(
        "sleep", +[](double seconds) { Session::Current().Sleep(seconds); });
    s.Function(
        "skip_time", +[](double seconds) {
            if (!Clock::IsSimulated()) Fail("skip_time needs the simulated clock, which a run with --server lacks");
            // Moves the clock in one jump without stepping a frame, unlike sleep, which plays all
            // the frames between. 1.5 adds 1500 ms, and parts of a millisecond are cut off.
            Clock::Simulate(Clock::NowMs() + static_cast<int64_t>(seconds * 1000));
        });
    s.Function(
        "expect_errors", +[](std::string_view text) { Session::Current().ExpectErrors(text); });
    s.Function(
        "logged", +[](std::string_view text) { return Session::Current().Logged(text); });
    s.Function("shot", &Shot);
    s.Function("open", &Open);
    s.Function("spawn", &Spawn);
    s.Function("resize", &Resize);
    s.Function("set", &Settings::Set);
    // Only reports the seed, so that a script can print or reuse it. Seeds beyond the signed
    // 64-bit range come out negative.
    s.Function(
        "seed", +[] { return static_cast<int64_t>(GivenSeed()); });
    s.Function("played", &AudioEngine::TimesStarted);
    s.Function(
        "sounding", +[] {
            std::vector<std::string> events;
            for (const AudioEngine::Sounding& each : AudioEngine::NowSounding()) events.push_back(each.event);
            return events;
        });
    s.Function(
        "quit_requested", +[] { return Application::quitRequested; });
    // The script's `print` ends up here too, with its arguments already joined by tabs.
    s.Function(
        "say", +[](std::string_view line) {
            fmt::print("{}\n", line);
            std::fflush(stdout);
        });
}

}  // namespace reef::drive
