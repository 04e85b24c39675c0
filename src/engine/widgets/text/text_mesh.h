#pragma once

#include <span>
#include <vector>

#include "engine/render/quads.h"
#include "engine/widgets/text/font.h"
#include "engine/widgets/text/glyph_page.h"
#include "engine/widgets/text/text_layout.h"

namespace reef {

/// Turns laid-out text into quads: all shadows, then all outlines, then all letters, so that no outline covers a
/// neighbour.
struct TextMesh {
    std::span<const StyledChar> chars;
    const TextLayout& layout;
    std::span<const Vec2> lineCorners;  ///< The top left of each line.
    const Font& font;
    float density = 1;  ///< Glyph pixels to a unit.

    /// False when the page had no room for some glyph, which is then left out.
    bool Build(GlyphPage& page, std::vector<Vertex>& quads) const;
    /// Adds the glyphs that Build asks for.
    void Requests(std::vector<GlyphRequest>& wanted) const;

private:
    enum class Pass { Shadow, Outline, Letter };

    GlyphRequest Request(Pass pass, const StyledChar& c) const;
    /// Calls `visit(pass, char, pen)` for each glyph drawn, in the order of drawing.
    template <class Visit>
    void EachShown(Visit visit) const;
};

}  // namespace reef
