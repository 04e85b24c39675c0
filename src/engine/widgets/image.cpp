/*
 * Turns a sprite or a bare texture into the quads that Graphic keeps and draws. Setters that
 * affect the mesh go through Graphic::Change, which marks it for a rebuild; the texture is asked
 * for when drawing, so swapping it on a RawImage rebuilds nothing.
 */
#include "engine/widgets/image.h"

#include "engine/widgets/image_fill.h"

namespace reef {
namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

// For a room of 200 by 100 and a shape of 50 by 50 the ratios are 4 and 2; the smaller one gives
// 100 by 100 in the middle. A shape without area cannot be divided by and gets the whole room.
Rect LargestWithAspect(const Rect& room, Vec2 shape) {
    if (shape.x <= 0 || shape.y <= 0) return room;
    const Vec2 ratio = room.Size() / shape;
    const Vec2 half = shape * std::min(ratio.x, ratio.y) * 0.5f;
    return {room.Centre() - half, room.Centre() + half};
}

}  // namespace

REEF_COMPONENT(Image);
REEF_COMPONENT(RawImage);

void Image::Describe(Members<Image>& m) {
    m.Base<Graphic>();
    m.Property("sprite", &Image::sprite, &Image::SetSprite);
    m.Property("sliced", &Image::sliced, &Image::SetSliced);
    m.Property("borderScale", &Image::borderScale, &Image::SetBorderScale);
    m.Property("keepAspect", &Image::keepAspect, &Image::SetKeepAspect);
    m.Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod);
    m.Property("fillReverse", &Image::fillReverse, &Image::SetFillReverse);
    m.Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
    m.Property("hideWhenEmpty", &Image::hideWhenEmpty, &Image::SetHideWhenEmpty);
    m.Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::OnWake() {
    // A zero size delta counts as having no size only while the anchors coincide.
    if (Object().SizeDelta() == Vec2(0) && Object().AnchorMin() == Object().AnchorMax()) SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite) Object().SetSize(sprite->size);
}

void Image::BuildMesh(std::vector<Vertex>& quads) {
    Rect rect = Object().LocalRect();
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || (!sprite && hideWhenEmpty)) return;
    // The narrowed rectangle also goes to CutToFill, so a fill is measured along the visible
    // sprite, not the object.
    if (sprite && keepAspect) rect = LargestWithAspect(rect, sprite->size);

    if (!sprite) {
        AppendQuad(quads, rect, kWholeTexture, {});
    } else if (sliced && sprite->HasBorder()) {
        AppendSliced(quads, *sprite, rect, {}, borderScale);
    } else {
        AppendSprite(quads, *sprite, rect, {});
    }
    if (fillMethod != FillMethod::None && fillAmount < 1) CutToFill(quads, rect, fillMethod, fillReverse, fillAmount);
}

void RawImage::Describe(Members<RawImage>& m) {
    m.Base<Graphic>();
    m.Field("texture", &RawImage::texture);
    m.Property(
        "uv", +[](RawImage& self) { return Vec4(self.uv.min, self.uv.max); },
        +[](RawImage& self, Vec4 edges) {
            self.SetUvRect({{edges.x, edges.y}, {edges.z, edges.w}});
        });
}

void RawImage::BuildMesh(std::vector<Vertex>& quads) { AppendQuad(quads, Object().LocalRect(), uv, {}); }

}  // namespace reef
