#pragma once

#include <string>

#include "engine/base/math.h"

/// What the game may ask about the surface that it is shown on. Works without a display, at the design size.
namespace reef::Screen {

inline constexpr int kDesignWidth = 1136;
inline constexpr int kDesignHeight = 640;
inline constexpr Vec2 kDesignSize{kDesignWidth, kDesignHeight};

enum class Orientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// In pixels.
int Width();
int Height();
Vec2 Size();

/// The screen in UI units: the design size, extended along one axis to the screen's shape.
Vec2 UiSize();

/// Asks the window for a size; with no window the size simply changes.
void SetResolution(int width, int height, bool fullScreen);
bool IsFullScreen();

/// The pixels that no notch covers, from the bottom left. The setting "screen.notch" insets both sides.
Rect SafeArea();

/// A window cannot turn: its orientation is its shape, and a request is only remembered.
Orientation CurrentOrientation();
Orientation RequestedOrientation();
void RequestOrientation(Orientation orientation);
std::string_view OrientationName(Orientation orientation);

/// Frames a second that the loop does not exceed; 0 or less lifts the cap.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

std::string DeviceModel();
std::string OperatingSystem();

/// For the display: reports the size that the surface has now.
void NoteSize(int width, int height);

}  // namespace reef::Screen
