#pragma once

#include <cstdint>
#include <span>

#include "engine/render/gl/batcher.h"
#include "engine/render/quads.h"

namespace reef {

struct DrawItem;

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

    gl::Batcher& batcher;
    const View& view;
    gl::DrawState state;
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
