#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace reef {

/// UI units in one unit of the world.
inline constexpr float kUiUnitsPerWorldUnit = 100;

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A named part of a texture.
struct Sprite {
    static constexpr const char* kAssetKind = "sprite";

    /// "<atlas>/<sprite>", or "textures/<name>" for a picture of its own. Null when there is none.
    static SpritePtr Find(std::string_view name);
    /// Frees the sprites and textures that nobody holds. A change of scene is the time for it.
    static void ReleaseUnused();
    /// The whole of a texture.
    static SpritePtr FromTexture(TexturePtr texture);

    /// The rectangle around the pivot, in world units.
    Rect Bounds() const {
        const Vec2 extent = size / kUiUnitsPerWorldUnit;
        return {-pivot * extent, (1.f - pivot) * extent};
    }
    /// The part of `whole` that `uv` covers when the sprite is stretched over `whole`.
    Rect Visible(const Rect& whole) const {
        return {whole.min + visible.min * whole.Size(), whole.min + visible.max * whole.Size()};
    }
    bool HasBorder() const { return border != Vec4(0); }
    const std::string& Name() const { return name; }

    std::string name;
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
    /// The packer trims empty margins away: the fractions of `size` that are left, from the bottom left.
    Rect visible{{0, 0}, {1, 1}};
    /// In UI units, margins included.
    Vec2 size{0};
    /// The edges that slicing does not stretch, in UI units: left, bottom, right, top.
    Vec4 border{0};
    /// From (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f};
};

/// Where an atlas keeps one sprite, in pixels from the top left: the region on its page and the whole picture that
/// its empty margins were trimmed from.
struct AtlasCell {
    int page = 0, x = 0, y = 0, width = 0, height = 0;
    int trimX = 0, trimY = 0, fullWidth = 0, fullHeight = 0;

    /// The cell of the sprite in an atlas's index file, or nothing. Throws when the index is damaged.
    static std::optional<AtlasCell> Find(std::string_view index, std::string_view sprite);
    /// Cuts the sprite out of its page and puts back its margins.
    Bitmap Cut(const Bitmap& page) const;
};

}  // namespace reef
