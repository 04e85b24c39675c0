#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace reef {

REEF_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Members<SpriteRenderer>& m) {
    m.Base<Renderer>();
    m.Field("sprite", &SpriteRenderer::sprite);
    m.Field("color", &SpriteRenderer::color);
    m.Property(
        "alpha", +[](SpriteRenderer& self) { return self.color.a; },
        +[](SpriteRenderer& self, float alpha) { self.color.a = alpha; });
    m.Field("flipX", &SpriteRenderer::flipX);
    m.Field("flipY", &SpriteRenderer::flipY);
    m.Field("additive", &SpriteRenderer::additive);
    m.Field("drawSize", &SpriteRenderer::drawSize);
}

Rect SpriteRenderer::Bounds() const {
    if (drawSize == Vec2(0)) return sprite ? sprite->Bounds() : Rect();
    const Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);
    return {-pivot * drawSize, (1.f - pivot) * drawSize};
}

void SpriteRenderer::Draw(Painter& painter) {
    const bool stretched = drawSize != Vec2(0);
    if (color.a <= 0 || (!sprite && !stretched)) return;
    if (additive) painter.SetBlend(Blend::Additive);
    if (flipX || flipY) painter.SetSpace(glm::scale(Object().WorldMatrix(), Vec3(flipX ? -1 : 1, flipY ? -1 : 1, 1)));

    if (!sprite) return painter.Quad(Bounds(), {{0, 0}, {1, 1}}, color);
    if (!stretched || !sprite->HasBorder()) return painter.DrawSprite(*sprite, Bounds(), color);
    static std::vector<Vertex> slices;
    slices.clear();
    AppendSliced(slices, *sprite, Bounds(), color, 1 / kUiUnitsPerWorldUnit);
    painter.SetTexture(sprite->texture.get());
    painter.Quads(slices);
}

}  // namespace reef
