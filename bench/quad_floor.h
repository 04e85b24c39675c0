#pragma once

#include <cstdint>
#include <span>

#include "engine/render/gl/batcher.h"

namespace reef::bench {

/// The least that drawing given quads can cost: plain OpenGL, from one small texture, with the renderer's blending, and
/// handed to the rasteriser where the renderer handed them over. Needs an offscreen Display of the design size.
class QuadFloor {
public:
    QuadFloor();

    /// Draws them onto the display, a call and a flush for each part that `handOvers` ends (as Batcher::RecordInto
    /// gives them; none is one call), and waits for the picture.
    void Frame(std::span<const gl::Quad> quads, std::span<const uint32_t> handOvers = {});

private:
    unsigned program = 0, texture = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    size_t indexedQuads = 0;
};

}  // namespace reef::bench
