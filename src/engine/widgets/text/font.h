#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/widgets/text/typeface.h"

namespace reef {

struct Font;
using FontPtr = std::shared_ptr<const Font>;

/// A named way to draw letters: a typeface with its fill, outline and shadow. Each is one line of content/fonts/*.xml.
/// Lengths are shares of the character's size, so a font suits any size.
struct Font {
    static constexpr const char* kAssetKind = "font";

    /// Null when there is none. Throws when a font file is malformed.
    static FontPtr Find(std::string_view name);

    const std::string& Name() const { return name; }

    std::string name;
    Typeface face = Typeface::Body;
    /// The fill runs from `top` to `bottom`; the text's colour tints it.
    Color top, bottom;
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0.08f;
    Color shadow{0, 0, 0, 0};
    float shadowDrop = 0.07f;
    /// Thickens the strokes on every side.
    float weight = 0;
    float letterSpacing = 0;
    /// Widens every character by this factor.
    float stretch = 1;
};

}  // namespace reef
