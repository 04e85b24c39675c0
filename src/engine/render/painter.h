#pragma once

#include <cstdint>
#include <span>

#include "engine/render/material.h"
#include "engine/render/quads.h"

namespace reef {

class Batcher;
class Renderer;
struct DrawItem;
struct View;

/// What a Renderer draws with. Each Draw starts in the object's local space, with the renderer's material and that
/// material's texture (or white) and blending. Group alpha, clipping and culling are taken care of.
class Painter {
public:
    Painter(Batcher& batcher, const View& view);

    /// Null is the material's own texture, or white. The texture must outlive the frame.
    void SetTexture(const Texture* texture);
    void SetBlend(Blend blend);
    void SetGrey(bool grey);
    /// Replaces the local space; the identity is the world.
    void SetSpace(const Mat4& toWorld);

    void Quad(const Rect& rect, const Rect& uv, Color color);
    /// Stretches the sprite over `rect`; this sets the texture.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color);
    /// Four vertices a quad; their colours are multiplied by `tint`.
    void Quads(std::span<const Vertex> vertices, Color tint = {});
    void Triangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices, Color tint = {});

    const View& CurrentView() const { return view; }

    /// Draws one renderer, with `replacement` in place of its material when given.
    void Paint(const DrawItem& item, const Material* replacement = nullptr, int pass = 0);

private:
    uint32_t Pack(Color color) const;
    void Corners(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, Color tint);

    Batcher& batcher;
    const View& view;
    Mat4 toClip{1};
    Color baseTint;
    Blend blend = Blend::Alpha;
    const Texture* fallbackTexture = nullptr;
};

}  // namespace reef
