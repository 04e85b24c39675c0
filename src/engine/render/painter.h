#pragma once

#include <cstdint>
#include <span>

#include "engine/render/gl/batcher.h"
#include "engine/render/quads.h"

namespace reef {

struct DrawItem;

/// A sprite stretched over a rectangle of the local space.
struct PlacedSprite {
    const Sprite* sprite;
    Rect rect;
};

/// What a Renderer draws with. Each Draw starts in the object's local space, with the renderer's material and that
/// material's texture (or white) and blending. Group alpha, clipping and culling are taken care of.
class Painter {
public:
    Painter(gl::Batcher& batcher, const View& view);

    /// Null is the material's own texture, or white. The texture must outlive the frame.
    void SetTexture(const Texture* texture);
    void SetBlend(Blend mode) { blend = mode; }
    void SetGrey(bool grey);
    /// Replaces the local space; the identity is the world.
    void SetSpace(const Mat4& toWorld);

    void Quad(const Rect& rect, const Rect& uv, Color color);
    /// Stretches the sprite over `rect`; this sets the texture.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color);
    /// As DrawSprite for each in turn, all in one colour: the state is worked out once for each texture, and the quads
    /// go to the batcher with their bounds. For swarms of small things.
    void DrawSprites(std::span<const PlacedSprite> sprites, Color color);
    /// Four vertices a quad; their colours are multiplied by `tint`.
    void Quads(std::span<const Vertex> vertices, Color tint = {});

    const View& CurrentView() const { return view; }

    /// Draws one renderer, with `replacement` in place of its material when given.
    void Paint(const DrawItem& item, const Material* replacement = nullptr, int shaderPass = 0);

private:
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, Color tint);
    uint32_t Pack(Color color) const;
    Vec2 Tiled(Vec2 uv) const { return uv * Vec2(tiling) + Vec2(tiling.z, tiling.w); }
    void Submit(const gl::Quad& quad);
    /// The state of quads of the current texture whose corners' colours, all and'ed together, are `corners`.
    void UseStateFor(uint32_t corners);
    gl::Quad QuadOf(const Rect& rect, const Rect& uv, uint32_t packed) const;

    gl::Batcher& batcher;
    const View& view;
    const Texture* const white;
    const Shader* const defaultShader;
    gl::DrawState state;
    /// The program of the last shader, pass and greyness asked for: most renderers in a row ask for the same.
    struct {
        const Shader* shader = nullptr;
        int pass = 0;
        bool grey = false;
        const gl::Program* program = nullptr;
    } compiled;
    const Shader* shader = nullptr;
    int pass = 0;
    const Material* material = nullptr;
    const Properties* overrides = nullptr;
    const Texture* fallbackTexture = nullptr;
    Mat4 toClip{1};
    Vec4 tiling{1, 1, 0, 0};
    Color baseTint;
    Blend blend = Blend::Alpha;
};

}  // namespace reef
