#pragma once

#include <span>

#include "engine/render/gl/batcher.h"

namespace reef::bench {

/// The least that drawing given quads can cost: all of them in one call of plain OpenGL, from one small texture, with
/// the renderer's blending. Needs an offscreen Display of the design size.
class QuadFloor {
public:
    QuadFloor();

    /// Draws them onto the display and waits for the picture.
    void Frame(std::span<const gl::Quad> quads);

private:
    unsigned program = 0, texture = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    size_t indexedQuads = 0;
};

}  // namespace reef::bench
