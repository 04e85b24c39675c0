#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace reef::bench {

/// Points that drift across the design screen, in pixels from its centre.
class Swarm {
public:
    explicit Swarm(int count);

    void Advance();
    const std::vector<Vec2>& Points() const { return points; }

private:
    std::vector<Vec2> points, velocities;
};

/// A disc with a soft edge.
Bitmap Disc(int side, Color color);

/// Links the vertex stage with one that tints a texture by the vertex colour.
unsigned TintedProgram(const char* vertexShader);
/// The soft disc of `BareLoop::kTextureSide` pixels that the floors draw, bound and uploaded.
unsigned DiscTexture();

/// The yardstick of the drawing figures: moving sprites, optionally over a background, in plain OpenGL: in one call,
/// or handed to the rasteriser `quadsAHandOver` quads at a time as the batcher hands them. Needs an offscreen Display
/// of the design size.
class BareLoop {
public:
    static constexpr int kTextureSide = 64;

    BareLoop(int sprites, float spritePixels, bool background, uint32_t quadsAHandOver = 0);

    /// Moves the sprites, draws them and waits for the picture.
    void Frame();

private:
    void AddQuad(Vec2 centre, Vec2 halfSize, Rect uv);

    struct Corner {
        Vec2 position, uv;
        uint32_t color;
    };

    Swarm swarm;
    float spritePixels;
    bool background;
    uint32_t quadsAHandOver;
    std::vector<Corner> corners;
    unsigned program = 0, texture = 0, vertexArray = 0, vertexBuffer = 0;
};

}  // namespace reef::bench
