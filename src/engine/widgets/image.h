#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/graphic.h"

namespace reef {

/// How a partly filled image is cut.
enum class FillMethod { None, Horizontal, Vertical, Radial };
REEF_ENUM(FillMethod, "none", "horizontal", "vertical", "radial");

/// A sprite over the object's rectangle, sliced when it has a border; without a sprite, a block of its colour.
class Image : public Graphic {
public:
    static void Describe(Members<Image>& m);

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value) { Change(sprite, value); }
    /// Gives the object the sprite's size. An image whose object has no size does so when it wakes.
    void SetNativeSize();

    void SetSliced(bool value) { Change(sliced, value); }
    /// Scales the border of a sliced sprite.
    void SetBorderScale(float value) { Change(borderScale, value); }
    /// Draws the sprite as large as fits without stretching it.
    void SetKeepAspect(bool value) { Change(keepAspect, value); }

    /// From the left, from the bottom, or clockwise from the top; `fillReverse` takes the other way.
    void SetFillMethod(FillMethod value) { Change(fillMethod, value); }
    bool IsFilled() const { return fillMethod != FillMethod::None; }
    void SetFillReverse(bool value) { Change(fillReverse, value); }
    float FillAmount() const { return fillAmount; }
    /// Clamped to 0 to 1; not-a-number is 0.
    void SetFillAmount(float value) { Change(fillAmount, value > 0 ? Clamp01(value) : 0); }

    /// Without a sprite, shows nothing instead of the block.
    void SetHideWhenEmpty(bool value) { Change(hideWhenEmpty, value); }

protected:
    void OnWake() override;
    void BuildMesh(std::vector<Vertex>& quads) override;
    const Texture* MeshTexture() const override { return sprite ? sprite->texture.get() : nullptr; }

private:
    SpritePtr sprite;
    bool sliced = true, keepAspect = false, fillReverse = false, hideWhenEmpty = false;
    float borderScale = 1, fillAmount = 1;
    FillMethod fillMethod = FillMethod::None;
};

/// A texture, or a part of it, over the object's rectangle: downloaded pictures, video, render textures.
class RawImage : public Graphic {
public:
    static void Describe(Members<RawImage>& m);

    const TexturePtr& GetTexture() const { return texture; }
    void SetTexture(TexturePtr value) { texture = std::move(value); }
    const Rect& UvRect() const { return uv; }
    void SetUvRect(Rect value) { Change(uv, value); }

protected:
    void BuildMesh(std::vector<Vertex>& quads) override;
    const Texture* MeshTexture() const override { return texture.get(); }

private:
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
};

}  // namespace reef
