#pragma once

namespace reef {

/// Draws the world through its cameras onto the display. Does nothing when there is no display.
void DrawScene();
/// Work that each DrawScene runs before it draws anything: what is cheaper done for the whole frame at once, such as
/// the glyphs of every text that changed.
void BeforeEachDrawing(void (*prepare)());

struct RenderStats {
    /// Of the last DrawScene.
    int drawCalls = 0;
    /// False when the frame would have drawn what is on the screen already, which then stays (unchanged_frames.h):
    /// its calls, counted above, were dropped.
    bool drawn = true;
    int quads = 0;
    /// The time that it spent on ordering renderers and building batches, apart from the calls into OpenGL.
    double buildSeconds = 0;
    /// What the textures that the last DrawScene sampled take on the graphics card, each counted once, half-size
    /// copies included. A software rasteriser stops to draw whatever it has gathered once this passes 64 MiB.
    long long drawnTextureBytes = 0;
    /// On the graphics card now, render textures included.
    int liveTextures = 0;
    long long textureBytes = 0;
};

const RenderStats& DrawStats();

}  // namespace reef
