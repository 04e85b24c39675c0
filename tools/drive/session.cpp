#include "tools/drive/session.h"

#include <algorithm>

#include "boot/scenes/game_launcher.h"
#include "core/global.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/io/browser.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/render/display.h"
#include "engine/render/gl/unchanged_frames.h"
#include "engine/render/screen.h"
#include "engine/resources/mount.h"
#include "engine/scene/world.h"
#include "tools/drive/lock_step.h"

namespace reef::drive {
namespace {

constexpr int64_t kSimulatedStartMs = 1'780'000'000'000;
// Stands in where the target frame rate is zero or negative, which could not be divided by.
constexpr int kUncappedFrameRate = 60;
// A request that takes longer than this in real time lets simulated time go on without it.
constexpr double kLongestHttpWait = 2;

// Set and cleared by the session itself. Current dereferences it unchecked, so it may be called
// only while a session exists.
Session* current = nullptr;

const Setting kBrowser{"drive.browser", "true",
                       "Whether the machine has a browser; without one the game shows its pages in its own windows"};

}  // namespace

Session::Session(ClientOptions options, std::string outDir)
    : options(options), outDir(std::move(outDir)), client(options) {
    current = this;
    if (options.server.empty()) {
        Clock::Simulate(kSimulatedStartMs);
        // A scenario's lobby stays clear of the greeting windows, and its tables of the tournaments, unless it asks.
        Settings::Set("standin.welcome_gifts", "false");
        Settings::Set("standin.start_film", "false");
        Settings::Set("standin.tournament", "off");
    }
    Browser::Redirect([](const std::string&) {
        if (!kBrowser.Flag()) return false;
        Log::Info("a page would open in the browser");
        return true;
    });
    // The lock guards the lists against lines logged on other threads. Counting comes before the
    // test of the level, so an expected error still counts for Logged.
    Log::Observe([this](Log::Level level, std::string_view line) {
        const std::lock_guard held(logLock);
        const auto inLine = [&](const std::string& text) { return line.find(text) != line.npos; };
        for (auto& [text, times] : watched) times += inLine(text) ? 1 : 0;
        if (level != Log::Level::Error) return;
        if (std::none_of(expectedErrors.begin(), expectedErrors.end(), inLine)) unexpectedErrors.emplace_back(line);
    });
}

Session::~Session() {
    // The observer holds `this`, so it has to go before the members it writes to do.
    Log::Observe({});
    current = nullptr;
}

Session& Session::Current() { return *current; }

standin::Server& Session::StandIn() {
    if (!options.server.empty()) Fail("there is no stand-in to control in a run with --server");
    // The seed comes from the run's own random stream, so the place of this first use in the order
    // of draws affects which seed the server gets.
    if (!standIn)
        standIn.emplace(standin::ServerOptions{.dataDir = Files::DataDir(),
                                               .seed = Random::Stream().Next(),
                                               .stepped = true,
                                               .experienced = true,
                                               .payments = standin::Payments::Sheet});
    return *standIn;
}

std::string Session::ServerUrl() { return options.server.empty() ? StandIn().Url() : options.server; }

void Session::UseStage() {
    // Marking the run as started keeps Frame from launching the client as well. It also makes a
    // second call fail.
    if (std::exchange(started, true)) Fail("stage() must come before every other step");
    MountPackedFolder();
    Global::SetHosts(ServerUrl());
    Global::Inst();
    Global::LoadConfig();
    World::LoadScene("stage");
    Frame();
    GameLauncher::StartInPlace();
}

float Session::AdvanceTime() {
    if (!Clock::IsSimulated()) {
        client.GetDisplay().WaitForNextFrame();
        return static_cast<float>(Clock::SteadySeconds() - std::exchange(lastFrameTime, Clock::SteadySeconds()));
    }
    // Requests get their real time before simulated time moves on, so a reply does not seem late
    // merely because the frames run fast.
    Http::WaitForAll(kLongestHttpWait);
    // A target of 30 gives steps of 1/30 s; a target of 0 gives 1/60 s.
    const double seconds = 1.0 / (Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : kUncappedFrameRate);
    Clock::Advance(seconds);
    KeepInStep(StandIn());
    return static_cast<float>(seconds);
}

// Nothing in the game depends on being drawn, so only the frames that are photographed are.
void Session::Frame() {
    // The flag is set before Launch runs, so the launch is tried only once.
    if (!std::exchange(started, true)) client.Launch(ServerUrl());
    client.Update(AdvanceTime());
    if (afterFrame) afterFrame();
    CheckLog();
}

void Session::Sleep(double seconds) {
    // The condition never holds, so the time always runs out: at 60 frames a simulated second,
    // sleeping 0.5 takes about 30 frames.
    Await([] { return false; }, seconds);
}

bool Session::Await(const Callback<bool()>& condition, double seconds) {
    // The launch comes before the deadline is set, so it does not use up the caller's time.
    if (!started) Frame();
    // The condition is tested before the clock. It therefore gets a last look after the final
    // frame, and with zero seconds it is still tested once.
    for (const double end = Clock::SteadySeconds() + seconds; !condition(); Frame()) {
        if (Clock::SteadySeconds() >= end) return false;
    }
    return true;
}

void Session::CheckLog() {
    const std::lock_guard held(logLock);
    // The list is never emptied, so once it has a line, every later check throws with that same
    // first one.
    if (!unexpectedErrors.empty()) Fail("an error was logged: {}", unexpectedErrors.front());
}

// Works only on lines logged afterwards; an error already held against the run stays there.
void Session::ExpectErrors(std::string_view text) {
    const std::lock_guard held(logLock);
    expectedErrors.emplace_back(text);
}

int Session::Logged(std::string_view text) {
    const std::lock_guard held(logLock);
    for (const auto& [watchedText, times] : watched)
        if (watchedText == text) return times;
    // The first call for a text returns 0 and starts its count. If two matching lines follow, the
    // next call returns 2, and reading does not reset it.
    watched.emplace_back(text, 0);
    return 0;
}

Bitmap Session::Photograph() {
    gl::RedrawNextFrame();
    client.Draw();
    return client.GetDisplay().Screenshot();
}

std::string Session::Shot(std::string_view name) { return Save(name, Photograph()); }

std::string Session::Save(std::string_view name, const Bitmap& picture) {
    const std::string path = Files::Inside(outDir, fmt::format("{}.png", name));
    Files::Write(path, picture.EncodePng());
    return path;
}

}  // namespace reef::drive
