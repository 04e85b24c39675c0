#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gl/batcher.h"

namespace reef::bench {

/// The least that drawing given quads can cost: plain OpenGL, handed to the rasteriser where the renderer handed them
/// over. Without their batches they are drawn from one small texture with the renderer's blending; with them, each
/// batch with what it read, so that the picture is the renderer's. Needs an offscreen Display of the design size.
class QuadFloor {
public:
    QuadFloor();

    /// Draws them onto the display, a flush for each part that `handOvers` ends (as Batcher::RecordInto gives them),
    /// and waits for the picture: a call for each part, or for each batch within a part where `batches` are given.
    /// The batches are read until the picture is drawn.
    void Frame(std::span<const gl::Quad> quads, std::span<const uint32_t> handOvers = {},
               std::span<const gl::DrawnBatch> batches = {});

private:
    void MakeObjects();
    /// The calls into OpenGL, on the thread that holds the context.
    void Draw(std::span<const gl::Quad> quads, std::span<const uint32_t> handOvers,
              std::span<const gl::DrawnBatch> batches, const std::vector<uint32_t>& indices);
    /// Makes a batch's state current where it differs from the one before.
    void Apply(const gl::DrawnBatch& batch, const gl::DrawnBatch* before) const;

    unsigned program = 0, texture = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    /// By half size and repeating, so that a texture is sampled as it was without its own settings changing.
    unsigned samplers[2][2] = {};
    size_t indexedQuads = 0;
    /// Touched only by the calls.
    size_t vertexStorage = 0;
};

/// How many pixels two pictures of one size differ in, as the check that a floor draws the picture it is timed against.
size_t DifferingPixels(const Bitmap& a, const Bitmap& b);

}  // namespace reef::bench
