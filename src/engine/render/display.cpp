#include "engine/render/display.h"

#include <chrono>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/base/error.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/render_thread.h"
#include "engine/render/gl/unchanged_frames.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"

namespace reef {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kSmallestWidth = 568, kSmallestHeight = 320;

Display* current = nullptr;

void StartVideo(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL falls back on its offscreen driver, and the game would run unseen.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
        if (!SDL_getenv("XDG_RUNTIME_DIR"))
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on ({})", SDL_GetError());

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// The window's size as the display has made it. SDL answers with the size that it last asked for, which the display
/// may not have given: without a window manager, a request for the full screen leaves the window as it was.
struct WindowSize {
    glm::ivec2 points, pixels;
};

WindowSize SizeOf(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    // X measures windows in pixels alone.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    XWindowAttributes attributes;
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) {
        const glm::ivec2 size(attributes.width, attributes.height);
        return {size, size};
    }
#endif
    WindowSize size;
    SDL_GetWindowSize(window, &size.points.x, &size.points.y);
    SDL_GL_GetDrawableSize(window, &size.pixels.x, &size.pixels.y);
    return size;
}

/// Once the graphics driver is unloaded, a leak checker takes the caches in its static variables for leaks.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

struct Display::State {
    ~State() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    /// Offscreen only: SDL's own surface cannot change its size.
    RenderTexturePtr surface;
    bool fullScreen = false;
    /// Where the window was, and its size, before it filled the screen; in points.
    SDL_Rect windowed{};
    SteadyClock::time_point frameDue = SteadyClock::now();
};

Display::Display(const Options& options) {
    static bool opened = false;
    if (opened) Fail("a process opens one display, once");
    state = std::make_unique<State>();
    StartVideo(options.offscreen);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const glm::ivec2 size = options.offscreen ? glm::ivec2(1) : glm::ivec2(options.width, options.height);
    state->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (state->window) state->context = SDL_GL_CreateContext(state->window);
    if (!state->context) Fail("OpenGL ES 3 is not available ({})", SDL_GetError());
    KeepDriverLoaded();
    SDL_GL_SetSwapInterval(0);  // the frame rate is the player's choice, not the monitor's
    SDL_StopTextInput();

    if (options.offscreen) {
        ReplaceSurface(options.width, options.height);
    } else {
        SDL_SetWindowMinimumSize(state->window, kSmallestWidth, kSmallestHeight);
    }
    SetFullScreen(options.fullScreen);
    gl::OpenContext();
    gl::SkipUnchangedFrames(options.skipUnchanged);
    UseRenderThread(options.renderThread);
    opened = true;
    current = this;
}

Display::~Display() {
    gl::StopThread();
    gl::SetDisplayTarget(nullptr);
    gl::CloseContext();
    current = nullptr;
}

Display* Display::Current() { return current; }

void Display::UseRenderThread(bool use) {
    if (use == gl::Threaded()) return;
    use ? gl::StartThread(state->window, state->context) : gl::StopThread();
    gl::RedrawNextFrame();
}

bool Display::UsesRenderThread() const { return gl::Threaded(); }

void Display::ReplaceSurface(int width, int height) {
    state->surface = RenderTexture::Create(width, height);
    gl::SetDisplayTarget(state->surface.get());
    Screen::NoteSize(width, height);
}

void Display::FollowSize() {
    if (IsOffscreen()) return;
    const glm::ivec2 pixels = SizeOf(state->window).pixels;
    Screen::NoteSize(pixels.x, pixels.y);
}

Vec2 Display::PixelsPerPoint() const {
    if (IsOffscreen()) return Vec2(1);
    const WindowSize size = SizeOf(state->window);
    return Vec2(size.pixels) / glm::max(Vec2(size.points), 1.f);
}

void Display::Resize(int width, int height) {
    if (IsOffscreen()) return ReplaceSurface(width, height);
    // A full screen has the display's size; asking for another would only change the window's size after it.
    if (IsFullScreen()) return;
    const glm::ivec2 points(Vec2(width, height) / PixelsPerPoint());
    SDL_SetWindowSize(state->window, points.x, points.y);
    FollowSize();
}

void Display::SetFullScreen(bool fullScreen) {
    if (IsOffscreen()) {
        state->fullScreen = fullScreen;
        return;
    }
    if (fullScreen == state->fullScreen) return FollowSize();
    SDL_Rect& windowed = state->windowed;
    if (fullScreen) {
        const glm::ivec2 points = SizeOf(state->window).points;
        SDL_GetWindowPosition(state->window, &windowed.x, &windowed.y);
        windowed.w = points.x;
        windowed.h = points.y;
    }
    if (SDL_SetWindowFullscreen(state->window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        state->fullScreen = fullScreen;
    if (!state->fullScreen) {
        // Back to the window as it was, whatever the display made of the full screen.
        SDL_SetWindowSize(state->window, windowed.w, windowed.h);
        SDL_SetWindowPosition(state->window, windowed.x, windowed.y);
    }
    FollowSize();
}

bool Display::IsFullScreen() const { return state->fullScreen; }

bool Display::IsOffscreen() const { return state->surface != nullptr; }

void Display::SetIcon(const Bitmap& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(state->window, surface);
    SDL_FreeSurface(surface);
}

void Display::Present() {
    if (!gl::TakeNewPicture()) return gl::HandOver();
    if (IsOffscreen()) {
        gl::Run([] { glFinish(); });
    } else {
        gl::Run([window = state->window] { SDL_GL_SwapWindow(window); });
    }
    gl::HandOver();
}

void Display::WaitUntilShown() { gl::Finish(); }

void Display::WaitForNextFrame() {
    const int rate = Screen::TargetFrameRate();
    if (rate <= 0) return;
    // Counting from the last due time keeps the rate exact; a late frame is not made up for.
    const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
    state->frameDue = std::max(state->frameDue + frame, SteadyClock::now());
    std::this_thread::sleep_until(state->frameDue);
}

Bitmap Display::Screenshot() const {
    Bitmap picture = gl::ReadPixels(nullptr);
    for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    return picture;
}

}  // namespace reef
