#include "engine/render/quads.h"

#include "engine/render/sprite.h"

namespace reef {

void AppendQuad(std::vector<Vertex>& quads, const Rect& rect, const Rect& uv, Color color) {
    quads.push_back({{rect.min, 0}, uv.min, color});
    quads.push_back({{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}, color});
    quads.push_back({{rect.max, 0}, uv.max, color});
    quads.push_back({{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}, color});
}

void AppendSprite(std::vector<Vertex>& quads, const Sprite& sprite, const Rect& rect, Color color) {
    AppendQuad(quads, sprite.Visible(rect), sprite.uv, color);
}

void AppendSliced(std::vector<Vertex>& quads, const Sprite& sprite, const Rect& rect, Color color, float borderScale,
                  bool fillCentre) {
    if (!sprite.HasBorder()) return AppendSprite(quads, sprite, rect, color);

    const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    const Vec2 room = glm::max(rect.Size(), 0.f) / glm::max(low + high, 1e-6f);
    const Vec2 scale = glm::min(room, borderScale);
    const Vec2 uvPerUnit = sprite.uv.Size() / sprite.size;
    const Vec2 at[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Vec2 uv[] = {sprite.uv.min, sprite.uv.min + low * uvPerUnit, sprite.uv.max - high * uvPerUnit, sprite.uv.max};

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (at[x + 1].x <= at[x].x || at[y + 1].y <= at[y].y || (x == 1 && y == 1 && !fillCentre)) continue;
            AppendQuad(quads, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                       {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color);
        }
    }
}

}  // namespace reef
