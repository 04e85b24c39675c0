#pragma once

#include <cstdint>
#include <span>
#include <vector>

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
    void MakeBuffers();
    /// The calls into OpenGL, on the thread that holds the context.
    void Draw(std::span<const gl::Quad> quads, std::span<const uint32_t> handOvers,
              const std::vector<uint32_t>& indices) const;

    unsigned program = 0, texture = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    size_t indexedQuads = 0;
};

}  // namespace reef::bench
