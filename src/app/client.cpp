/*
 * Sets the process up, then runs the game a frame at a time. Configure comes first, because the
 * constructor's display options already read the settings it assigns. The constructor opens the
 * display, the preferences, the desktop SDK and the sound; Launch then mounts the content and
 * loads the boot scene, after which Update and Draw carry each frame. The destructor takes the
 * scene down before the services that its components use.
 */
#include "app/client.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <fmt/core.h>

#include "app/desktop_sdk.h"
#include "core/global.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_output.h"
#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/base/workers.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/prefs.h"
#include "engine/io/url.h"
#include "engine/render/display.h"
#include "engine/render/draw_scene.h"
#include "engine/render/input.h"
#include "engine/render/sprite.h"
#include "engine/resources/content.h"
#include "engine/resources/modules.h"
#include "engine/resources/mount.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "net/net_center.h"

namespace reef {
namespace {

constexpr int kSmallestSide = 160, kLargestSide = 8192;

const Setting kRasterThreads{"render.raster_threads", "8",
                             "The software rasteriser's drawing threads, at most one a core, 0 to draw on the main "
                             "thread (unless the environment names LP_NUM_THREADS); a graphics card does not use them"};

const Setting kRenderThread{"render.thread", "true",
                            "Calls OpenGL from a thread of its own, which draws each frame while the next is updated "
                            "and built; a frame then reaches the screen up to one frame later"};

const Setting kSkipUnchanged{"render.skip_unchanged", "true",
                             "Draws no frame that would show the same picture as the one on the screen, which stays; "
                             "the game goes on updating"};

Display::Options DisplayOptions(const ClientOptions& options) {
    Display::Options display{.fullScreen = options.fullScreen,
                             .offscreen = options.offscreen,
                             .renderThread = kRenderThread.Flag(),
                             .skipUnchanged = kSkipUnchanged.Flag()};
    // The extra character catches trailing text: "1136x640" reads two items, but "1136x640p" reads
    // three and is refused. Five digits at most keep each number within an int.
    char trailing = 0;
    const bool read = std::sscanf(options.size.c_str(), "%5dx%5d%c", &display.width, &display.height, &trailing) == 2;
    if (!read || std::min(display.width, display.height) < kSmallestSide ||
        std::max(display.width, display.height) > kLargestSide) {
        Fail("a size is WIDTHxHEIGHT, each from {} to {}, such as 1136x640", kSmallestSide, kLargestSide);
    }
    return display;
}

void ReleaseUnusedAssets() {
    Template::DropUnused();
    Sprite::ReleaseUnused();
}

}  // namespace

void Configure(const ClientOptions& options) {
    if (options.verbose) Log::SetPrintLevel(Log::Level::Info);
    if (!options.dataDir.empty()) Files::UseDataDir(options.dataDir);
    // The folder is asked for only after UseDataDir, so that --data settings and preferences come
    // from the chosen place.
    const std::string file = Files::ConfigDir() + "/settings";
    Settings::AssignAll(Files::TryRead(file).value_or(""), file);
    // Assigned after the file, so an option given at the start wins over the same key there. Both
    // come before the settings are read below.
    for (const std::string& assignment : options.settings) Settings::Assign(assignment);
    // Left to itself the software rasteriser starts a thread for every core; a busy table holds its rate with eight,
    // and more only wait. It is read when the display's context is made.
    const long long rasterThreads = kRasterThreads.Int();
    if (rasterThreads < 0) Fail("{} counts threads, from 0 on", kRasterThreads.Key());
    // With the default of 8, a machine with 4 usable cores gets 4 threads; 0 stays 0.
    const long long usable = std::min<long long>(rasterThreads, Workers::UsableCores());
    // The last argument, 0, keeps a value that the environment already has.
    setenv("LP_NUM_THREADS", std::to_string(usable).c_str(), 0);
    try {
        // Only the check matters here: an unusable address throws, and the error is raised again
        // with the option's name in front.
        if (!options.server.empty()) WebUrl::Usable(options.server);
    } catch (const Error& error) {
        Fail("--server: {}", error.what());
    }
}

// The display is made before the body runs, so a bad size throws before the preferences are opened
// or the SDK is installed.
Client::Client(const ClientOptions& options) : display(std::make_unique<Display>(DisplayOptions(options))) {
    Prefs::Open(Files::ConfigDir() + "/prefs.json");
    NativeSdk::installed = MakeDesktopSdk();
    if (!options.mute) {
        auto output = AudioOutput::OpenDevice();
        if (!output) fmt::print(stderr, "no sound device: playing silently\n");
        // Without a device the output is null, and the game goes on without sound.
        AudioEngine::SetOutput(std::move(output));
    }
    World::SceneLoaded().Add(&ReleaseUnusedAssets);
}

Client::~Client() {
    // Components go first, since their OnDestroy may still use the services closed below; the
    // sign-in window, for one, stops its voice there. The display is a member and outlives this
    // whole body.
    World::Clear();
    NetCenter::Close();
    Modules::Shutdown();
    Http::Shutdown();
    AudioEngine::SetOutput(nullptr);
    // Saved last, so that preferences written during the teardown are kept as well.
    Prefs::Save();
}

void Client::Launch(std::string_view serverUrl) {
    Global::SetHosts(serverUrl);
    MountBuiltIn();
    // The icon is read from the content that MountBuiltIn has just mounted; an offscreen display
    // has no window to put it on.
    if (!display->IsOffscreen()) display->SetIcon(Bitmap::Decode(Content::Read("icon/reefshot.png").value()));
    World::LoadScene("boot");
}

void Client::Update(float seconds) {
    // Events are gathered and the frame's input begun before the world steps, so components act on
    // this frame's input.
    display->PollEvents();
    Input::BeginFrame();
    if (Input::Happened(InputEvent::Kind::Quit)) Application::Quit();
    Http::Pump();
    World::Step(seconds);
    Prefs::Pump();
}

void Client::Draw() { Guard("drawing", DrawScene); }

}  // namespace reef
