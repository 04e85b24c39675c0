/*
 * Draws drifting discs with direct OpenGL calls, as a measure for the engine's own drawing. The
 * constructor builds the program, the texture and an index buffer that stays the same from then
 * on. Each frame moves the swarm, rebuilds the corners on the calling thread and passes them on
 * together with the draw calls. Set-up goes through gl::RunNow, because its results are needed at
 * once, while a frame goes through gl::Run and must not refer to corners that the next frame will
 * overwrite.
 */
#include "bench/bare_loop.h"

#include <algorithm>
#include <cstddef>
#include <random>

#include <GLES3/gl3.h>

#include "engine/render/display.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/render_thread.h"
#include "engine/render/screen.h"

namespace reef::bench {
namespace {

// Dividing pixels from the centre by this gives OpenGL's clip space, from -1 to 1 on each axis.
const Vec2 kHalfScreen(Screen::kDesignWidth / 2, Screen::kDesignHeight / 2);

// The three locations must agree with the attribute pointers set in BareLoop's constructor.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;
void main() { gl_Position = vec4(position, 0, 1); vUv = uv; vColor = color; })";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
void main() { result = texture(picture, vUv) * vColor; })";

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

}  // namespace

// The vertex stage handed in must write vUv and vColor, which the fragment stage reads. The
// sampler is never set and so keeps its default, texture unit 0.
unsigned TintedProgram(const char* vertexShader) {
    return gl::RunNow([&] {
        const GLuint program = glCreateProgram();
        Attach(program, GL_VERTEX_SHADER, vertexShader);
        Attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
        glLinkProgram(program);
        return program;
    });
}

unsigned DiscTexture() {
    const Bitmap disc = Disc(BareLoop::kTextureSide, {1, 0.8f, 0.2f});
    return gl::RunNow([&] {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, BareLoop::kTextureSide, BareLoop::kTextureSide, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, disc.rgba.data());
        // The default filter expects mipmaps. With only level 0 uploaded, the texture would be
        // incomplete and would sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        return texture;
    });
}

// The fixed seed gives swarms of the same size the same points and speeds, so the loops being
// compared move alike. Speeds reach 3 pixels a step on each axis.
Swarm::Swarm(int count) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> spread(-1, 1);
    for (int i = 0; i < count; ++i) {
        points.push_back(Vec2{spread(random), spread(random)} * kHalfScreen);
        velocities.push_back(Vec2{spread(random), spread(random)} * 3.f);
    }
}

void Swarm::Advance() {
    for (size_t i = 0; i < points.size(); ++i) {
        points[i] += velocities[i];
        // The axes bounce independently. With an edge at 100, a point at 99 moving by 3 reaches
        // 102 and is turned, and the next step brings it back to 99.
        for (int axis = 0; axis < 2; ++axis)
            if (std::abs(points[i][axis]) > kHalfScreen[axis]) velocities[i][axis] *= -1;
    }
}

// Opacity is the radius less the distance from the pixel's middle to the disc's, held between 0
// and 1, so it fades over about one pixel. With a side of 64, pixel (63, 31) lies 31.5 from the
// middle and gets about 0.5, while the corner pixel lies 44.5 away and gets 0.
Bitmap Disc(int side, Color color) {
    Bitmap disc = Bitmap::Filled(side, side, color);
    const float radius = side / 2.f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            disc.Set(x, y, color.WithAlpha(Clamp01(radius - glm::length(Vec2(x, y) + 0.5f - radius))));
    return disc;
}

BareLoop::BareLoop(int sprites, float spritePixels, bool background, uint32_t quadsAHandOver)
    : swarm(sprites),
      spritePixels(spritePixels),
      background(background),
      quadsAHandOver(quadsAHandOver),
      program(TintedProgram(kVertexShader)),
      texture(DiscTexture()) {
    std::vector<uint32_t> indices;
    // The loop runs to `sprites` inclusive to leave room for the background's quad. Quad 1 gets
    // the indices 4, 5, 6, 4, 6, 7.
    for (int quad = 0; quad <= sprites; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    gl::RunNow([&] {
        GLuint indexBuffer = 0;
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        // The vertex array has to be bound first, since it records the index buffer and the
        // attribute pointers set after it. It does not record the GL_ARRAY_BUFFER binding, which
        // is why Frame binds the vertex buffer again before uploading.
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), reinterpret_cast<void*>(offsetof(Corner, uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner),
                              reinterpret_cast<void*>(offsetof(Corner, color)));
        for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
    });
}

// The corners go round the quad, so the indices 0 1 2 and 0 2 3 split it along the diagonal from
// `low` to `high`. White leaves the texture's colour as it is.
void BareLoop::AddQuad(Vec2 centre, Vec2 halfSize, Rect uv) {
    constexpr uint32_t kWhite = 0xffffffff;
    const Vec2 low = (centre - halfSize) / kHalfScreen, high = (centre + halfSize) / kHalfScreen;
    corners.push_back({low, uv.min, kWhite});
    corners.push_back({{low.x, high.y}, {uv.min.x, uv.max.y}, kWhite});
    corners.push_back({high, uv.max, kWhite});
    corners.push_back({{high.x, low.y}, {uv.max.x, uv.min.y}, kWhite});
}

void BareLoop::Frame() {
    swarm.Advance();
    corners.clear();
    // Added first, so it lies under the sprites. The middle half of the texture reaches at most
    // 0.354 from its centre, well inside the disc's radius of 0.5, so the whole screen is covered
    // opaquely.
    if (background) AddQuad(Vec2(0), kHalfScreen, {Vec2(0.25f), Vec2(0.75f)});
    for (const Vec2& point : swarm.Points()) AddQuad(point, Vec2(spritePixels / 2), {Vec2(0), Vec2(1)});

    gl::BindTarget(nullptr);
    // With a render thread the calls go to it as the game's do, with a copy of the corners.
    gl::Run([this, vertices = gl::Keep(std::span<const Corner>(corners))] {
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        glBindTexture(GL_TEXTURE_2D, texture);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        // Specifying the whole store anew each frame lets the driver give fresh memory instead of
        // waiting for the last frame's draw to finish reading.
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
        const auto quads = static_cast<uint32_t>(vertices.size() / 4);
        const uint32_t part = quadsAHandOver > 0 ? quadsAHandOver : quads;
        // Ten quads in parts of 4 are drawn as 4, 4 and 2, the last with vertices 32 to 39 from
        // index 48. Without quads the loop is not entered, so a part of zero cannot keep it
        // running.
        for (uint32_t first = 0; first < quads; first += part) {
            const uint32_t count = std::min(part, quads - first);
            glDrawRangeElements(GL_TRIANGLES, first * 4, (first + count) * 4 - 1, GLsizei(count * 6), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(first * 6 * sizeof(uint32_t)));
            if (quadsAHandOver > 0) glFlush();
        }
    });
    Display::Current()->Present();
}

}  // namespace reef::bench
