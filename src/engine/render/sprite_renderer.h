#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace reef {

/// A sprite around its pivot, in world units: art that is 100 UI units wide is one unit wide.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Members<SpriteRenderer>& m);

    void Draw(Painter& painter) override;

    /// The local rectangle that it covers.
    Rect Bounds() const;

    SpritePtr sprite;
    Color color;
    bool flipX = false, flipY = false;
    bool additive = false;
    /// When not zero, the sprite is stretched to this size in world units, sliced if it has a border. With no
    /// sprite, a rectangle of that size is filled with the material alone.
    Vec2 drawSize{0};
};

}  // namespace reef
