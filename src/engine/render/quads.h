#pragma once

#include <vector>

#include "engine/base/math.h"

namespace reef {

struct Sprite;

/// A quad is four of these: bottom left, top left, top right, bottom right.
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};

void AppendQuad(std::vector<Vertex>& quads, const Rect& rect, const Rect& uv, Color color);

/// The sprite stretched over `rect`.
void AppendSprite(std::vector<Vertex>& quads, const Sprite& sprite, const Rect& rect, Color color);

/// The sprite over `rect` with its border kept at `borderScale` times its own size, or squeezed when that does not fit.
void AppendSliced(std::vector<Vertex>& quads, const Sprite& sprite, const Rect& rect, Color color,
                  float borderScale = 1, bool fillCentre = true);

}  // namespace reef
