#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace reef {

/// The window and its drawing context; a process opens one, once. A frame is PollEvents, Input::BeginFrame, the world's
/// updates, DrawScene (draw_scene.h), Present, WaitForNextFrame.
class Display {
public:
    struct Options {
        std::string title = "Reefshot";
        int width = 1136, height = 640;
        bool fullScreen = false;
        /// Draws into memory and needs no screen.
        bool offscreen = false;
        /// Calls OpenGL from a thread of its own, which draws a frame while the next is updated and built.
        bool renderThread = false;
        /// Draws and shows no frame that would be the same as the one on the screen (gl/unchanged_frames.h).
        bool skipUnchanged = true;
    };

    /// Throws an Error of one line when there is no display or no OpenGL ES 3.
    explicit Display(const Options& options);
    ~Display();

    /// Null when there is none.
    static Display* Current();

    /// Posts what the player did to Input, follows the window's size and handles Alt+Enter.
    void PollEvents();
    /// Shows the frame; offscreen, waits until it is drawn. With a render thread it hands the frame over, once the one
    /// before is drawn, and returns. A frame that DrawScene left out as unchanged is not shown: the screen keeps its
    /// picture.
    void Present();
    /// Waits until what was handed over is drawn and shown; at once without a render thread.
    void WaitUntilShown();
    /// Sleeps for what is left of the frame at Screen::TargetFrameRate.
    void WaitForNextFrame();

    /// Moves the context onto a render thread of its own, or back to this one, once what was recorded is drawn.
    void UseRenderThread(bool use);
    bool UsesRenderThread() const;

    void Resize(int width, int height);
    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const;
    bool IsOffscreen() const;
    /// Above 1 on a high-DPI screen, where the desktop measures windows in points.
    Vec2 PixelsPerPoint() const;
    void SetIcon(const Bitmap& icon);

    /// What DrawScene last drew; in a real window, call it before Present. `EncodePng` makes a file of it. Offscreen
    /// a frame left out keeps the picture before it, but a window's back buffer does not: there, ask for
    /// `gl::RedrawNextFrame` before the frame to read.
    Bitmap Screenshot() const;

private:
    struct State;
    void FollowSize();
    void ReplaceSurface(int width, int height);

    std::unique_ptr<State> state;
};

}  // namespace reef
