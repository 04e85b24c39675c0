#include "bench/quad_floor.h"

#include <cstddef>
#include <vector>

#include <GLES3/gl3.h>

#include "bench/bare_loop.h"
#include "engine/render/display.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/render_thread.h"

namespace reef::bench {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;
void main() { gl_Position = position; vUv = uv; vColor = color; })";

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

QuadFloor::QuadFloor() : program(TintedProgram(kVertexShader)), texture(DiscTexture()) {
    gl::RunNow([this] { MakeBuffers(); });
}

void QuadFloor::MakeBuffers() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    constexpr GLsizei kStride = sizeof(gl::ClipVertex);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(gl::ClipVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(gl::ClipVertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, Offset(offsetof(gl::ClipVertex, color)));
    for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
}

void QuadFloor::Frame(std::span<const gl::Quad> quads, std::span<const uint32_t> handOvers) {
    gl::BindTarget(nullptr);
    std::vector<uint32_t> indices;
    if (indexedQuads < quads.size()) {
        indexedQuads = quads.size();
        for (uint32_t quad = 0; quad < indexedQuads; ++quad)
            for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    // With a render thread the calls go to it as the game's do, with copies of what they read.
    gl::Run([this, indices = std::move(indices), vertices = gl::Keep(quads), ends = gl::Keep(handOvers)] {
        Draw(vertices, ends, indices);
    });
    Display::Current()->Present();
}

void QuadFloor::Draw(std::span<const gl::Quad> quads, std::span<const uint32_t> handOvers,
                     const std::vector<uint32_t>& indices) const {
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray);
    if (!indices.empty())
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
    uint32_t first = 0;
    for (const uint32_t end : handOvers) {
        glDrawRangeElements(GL_TRIANGLES, first * 4, end * 4 - 1, GLsizei((end - first) * 6), GL_UNSIGNED_INT,
                            Offset(first * 6 * sizeof(uint32_t)));
        glFlush();
        first = end;
    }
    if (first < quads.size())
        glDrawElements(GL_TRIANGLES, GLsizei((quads.size() - first) * 6), GL_UNSIGNED_INT,
                       Offset(first * 6 * sizeof(uint32_t)));
}

}  // namespace reef::bench
