/*
 * Replays a list of quads with direct OpenGL calls and counts the pixels in which two pictures
 * differ. The constructor makes the program, the texture and the GL objects once. Frame then
 * extends the index list if there are more quads than before, hands copies of the quads and
 * hand-overs to Draw on the context's thread, and presents. Draw uploads the vertices and walks
 * the hand-overs, calling Apply at the start of each batch, and puts samplers and scissor back for
 * whoever draws next.
 */
#include "bench/quad_floor.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include <GLES3/gl3.h>

#include "bench/bare_loop.h"
#include "engine/render/display.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/render_thread.h"

namespace reef::bench {
namespace {

// The positions pass through untransformed, so they must already be in clip space. Locations 0, 1
// and 2 are the attribute numbers that MakeObjects sets up.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;
void main() { gl_Position = position; vUv = uv; vColor = color; })";

// With a buffer bound, OpenGL reads these pointer arguments as byte offsets into it.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

QuadFloor::QuadFloor() : program(TintedProgram(kVertexShader)), texture(DiscTexture()) {
    gl::RunNow([this] { MakeObjects(); });
}

void QuadFloor::MakeObjects() {
    // The 2x2 array is contiguous, so one call fills all four names.
    glGenSamplers(4, &samplers[0][0]);
    for (const bool half : {false, true})
        for (const bool repeating : {false, true}) {
            const GLuint sampler = samplers[half][repeating];
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, half ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
                glSamplerParameteri(sampler, axis, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    // The vertex array remembers this binding, so it has to be bound first; Draw later uploads
    // indices after binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    // Each attribute pointer captures the array buffer bound at the time of its call, so this
    // comes before them.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    constexpr GLsizei kStride = sizeof(gl::ClipVertex);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(gl::ClipVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(gl::ClipVertex, uv)));
    // Normalised, so that a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, Offset(offsetof(gl::ClipVertex, color)));
    for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
}

void QuadFloor::Frame(std::span<const gl::Quad> quads, std::span<const uint32_t> handOvers,
                      std::span<const gl::DrawnBatch> batches) {
    gl::BindTarget(nullptr);
    std::vector<uint32_t> indices;
    // The indices depend only on the number of quads, so a smaller frame reuses the buffer and
    // leaves the list empty. Quad 1 gives 4, 5, 6, 4, 6, 7.
    if (indexedQuads < quads.size()) {
        indexedQuads = quads.size();
        for (uint32_t quad = 0; quad < indexedQuads; ++quad)
            for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    // With a render thread the calls go to it as the game's do, with copies of what they read.
    gl::Run([this, indices = std::move(indices), vertices = gl::Keep(quads), ends = gl::Keep(handOvers), batches] {
        Draw(vertices, ends, batches, indices);
    });
    Display::Current()->Present();
}

void QuadFloor::Apply(const gl::DrawnBatch& batch, const gl::DrawnBatch* before) const {
    const gl::DrawInputs* was = before ? &before->inputs : nullptr;
    if (!was || was->program != batch.inputs.program) glUseProgram(batch.inputs.program);
    // Set for each batch even if the program stays, and after glUseProgram, since the locations
    // belong to that program.
    for (const gl::DrawInputs::Uniform& uniform : batch.inputs.uniforms)
        gl::SetUniform(uniform.location, uniform.type, uniform.value);
    for (const gl::DrawInputs::Sampled& sampled : batch.inputs.textures) {
        glActiveTexture(GL_TEXTURE0 + sampled.unit);
        glBindTexture(GL_TEXTURE_2D, sampled.texture);
        // A sampler bound to a unit overrides the texture's own filtering and wrapping.
        glBindSampler(sampled.unit, samplers[sampled.halfSize][sampled.repeating]);
    }
    if (!before || before->blend != batch.blend || before->scissor != batch.scissor)
        gl::Batcher::ApplyBlendAndScissor(batch.blend, batch.scissor);
}

void QuadFloor::Draw(std::span<const gl::Quad> quads, std::span<const uint32_t> handOvers,
                     std::span<const gl::DrawnBatch> batches, const std::vector<uint32_t>& indices) {
    glClear(GL_COLOR_BUFFER_BIT);
    if (batches.empty()) {
        glUseProgram(program);
        glBindTexture(GL_TEXTURE_2D, texture);
        glEnable(GL_BLEND);
        // For colours already multiplied by their alpha: 0.5 at alpha 0.5 over 1.0 gives 0.5 + 0.5
        // = 1.0.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBindVertexArray(vertexArray);
    if (!indices.empty())
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), GL_STATIC_DRAW);
    gl::StreamVertices(vertexBuffer, std::as_bytes(quads), vertexStorage);
    const auto drawRange = [](uint32_t first, uint32_t end) {
        // The end is exclusive and must lie above first. Quads 2 to 5 use vertices 8 to 19 and 18
        // indices from byte 48.
        glDrawRangeElements(GL_TRIANGLES, first * 4, end * 4 - 1, GLsizei((end - first) * 6), GL_UNSIGNED_INT,
                            Offset(first * 6 * sizeof(uint32_t)));
    };
    // Each part up to a hand-over is drawn whole, or batch by batch with what each read.
    uint32_t first = 0;
    size_t batch = 0;
    // Both first and batch carry over between calls, so a batch can span hand-overs. With one
    // batch of 10 quads and hand-overs at 4 and 10, the first call applies its state and draws 0
    // to 4, and the second draws 4 to 10 without applying it again.
    const auto drawUpTo = [&](uint32_t end) {
        if (batches.empty()) {
            if (first < end) drawRange(first, end);
            first = end;
        }
        for (; first < end && batch < batches.size(); ++batch) {
            const gl::DrawnBatch& drawn = batches[batch];
            if (first == drawn.first) Apply(drawn, batch > 0 ? &batches[batch - 1] : nullptr);
            const uint32_t upTo = std::min(end, drawn.first + drawn.count);
            drawRange(first, upTo);
            first = upTo;
            // Leaves batch where it is, as the next part still has quads of it to draw.
            if (upTo < drawn.first + drawn.count) break;
        }
    };
    for (const uint32_t end : handOvers) {
        drawUpTo(end);
        glFlush();
    }
    // Whatever follows the last hand-over; nothing is drawn if that one was already at the end.
    drawUpTo(static_cast<uint32_t>(quads.size()));
    // The game's textures keep their own sampling for the game.
    int units = 0;
    // One past the highest unit used: units 0 and 3 give 4, and the unused ones between are reset
    // too.
    for (const gl::DrawnBatch& drawn : batches)
        for (const gl::DrawInputs::Sampled& sampled : drawn.inputs.textures) units = std::max(units, sampled.unit + 1);
    for (int unit = 0; unit < units; ++unit) glBindSampler(unit, 0);
    // glClear obeys the scissor test, so one left on would confine the next frame's clear.
    glDisable(GL_SCISSOR_TEST);
}

size_t DifferingPixels(const Bitmap& a, const Bitmap& b) {
    // Pictures of different sizes count as wholly different, over the larger of each side: 4x2
    // against 3x5 gives 20.
    if (a.width != b.width || a.height != b.height)
        return static_cast<size_t>(std::max(a.width, b.width)) * std::max(a.height, b.height);
    size_t differing = 0;
    // Compares four bytes at once, so a pixel counts once however many of its channels differ.
    for (size_t i = 0; i < a.rgba.size(); i += 4) differing += std::memcmp(&a.rgba[i], &b.rgba[i], 4) != 0;
    return differing;
}

}  // namespace reef::bench
