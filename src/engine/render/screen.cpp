#include "engine/render/screen.h"

#include <algorithm>

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/base/error.h"
#include "engine/base/settings.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"

namespace reef::Screen {
namespace {

const Setting kNotch{"screen.notch", "0", "Pixels at the left and right edges that are outside the safe area"};
const Setting kDeviceModel{"screen.device_model", "Linux PC", "The device model that the game reports"};

int width = kDesignWidth, height = kDesignHeight;
int targetFrameRate = 60;
Orientation requestedOrientation = Orientation::AutoRotation;

}  // namespace

int Width() { return width; }

int Height() { return height; }

Vec2 Size() { return {width, height}; }

Vec2 UiSize() {
    if (int64_t(width) * kDesignHeight >= int64_t(height) * kDesignWidth)
        return {double(width) * kDesignHeight / height, kDesignHeight};
    return {kDesignWidth, double(height) * kDesignWidth / width};
}

void NoteSize(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
    Texture::FitPagesToScreen();
}

void SetResolution(int newWidth, int newHeight, bool fullScreen) {
    if (newWidth < 1 || newHeight < 1) Fail("a screen cannot be {}x{}", newWidth, newHeight);
    Display* display = Display::Current();
    if (!display) return NoteSize(newWidth, newHeight);
    display->SetFullScreen(fullScreen);
    display->Resize(newWidth, newHeight);
}

bool IsFullScreen() { return Display::Current() && Display::Current()->IsFullScreen(); }

Rect SafeArea() {
    const float notch = std::clamp(float(kNotch.Int()), 0.f, width / 2.f);
    return {{notch, 0}, {width - notch, height}};
}

Orientation CurrentOrientation() { return width >= height ? Orientation::LandscapeLeft : Orientation::Portrait; }

Orientation RequestedOrientation() { return requestedOrientation; }

void RequestOrientation(Orientation orientation) { requestedOrientation = orientation; }

std::string_view OrientationName(Orientation orientation) {
    switch (orientation) {
        case Orientation::Portrait: return "Portrait";
        case Orientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case Orientation::LandscapeLeft: return "LandscapeLeft";
        case Orientation::LandscapeRight: return "LandscapeRight";
        case Orientation::AutoRotation: return "AutoRotation";
    }
    return "Unknown";
}

int TargetFrameRate() { return targetFrameRate; }

void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

std::string DeviceModel() { return kDeviceModel.Text(); }

std::string OperatingSystem() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : SDL_GetPlatform();
}

}  // namespace reef::Screen
