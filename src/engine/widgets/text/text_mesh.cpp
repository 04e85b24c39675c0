/*
 * Walks the laid-out lines once per pass and turns each visible character into a textured quad.
 * Requests and Build share the walk in EachShown and the key made by Request, so the glyphs
 * prepared on the page are the same ones that Build then looks up. Sizes are rounded for the page
 * and scaled back when the quad is made.
 */
#include "engine/widgets/text/text_mesh.h"

#include <algorithm>
#include <cmath>

namespace reef {
namespace {

constexpr int kLargestGlyph = 256;
constexpr float kBoldWeight = 0.02f;
// A gradient spans this much of a character, measured from its baseline.
constexpr float kGradientFoot = -0.05f, kGradientHead = 0.75f;

/// Large sizes are rounded coarsely, so that a text that grows or shrinks does not flood the page.
int GlyphSize(float pixels) {
    // At 100 pixels the step is 8, and 100 / 8 = 12.5 rounds to 13, so the glyph is drawn at 104.
    const int step = pixels > 96 ? 8 : pixels > 48 ? 2 : 1;
    return std::clamp(static_cast<int>(std::lround(pixels / step)) * step, 1, kLargestGlyph);
}

bool IsInvisible(char32_t code) { return code <= U' ' || code == kZeroWidthSpace; }

}  // namespace

GlyphRequest TextMesh::Request(Pass pass, const StyledChar& c) const {
    const int pixels = GlyphSize(c.size * layout.scale * density);
    const float rim = pass != Pass::Letter && font.outline.a > 0 ? font.outlineWidth : 0;
    const float spread = font.weight + (c.bold ? kBoldWeight : 0) + rim;
    // The spread is counted in quarter pixels: bold alone, at 50 pixels, gives 0.02 * 50 * 4 = 4,
    // a whole pixel on each side.
    return GlyphRequest{font.face, c.code, pixels, static_cast<int>(std::lround(spread * pixels * 4))};
}

template <class Visit>
void TextMesh::EachShown(Visit visit) const {
    for (const Pass pass : {Pass::Shadow, Pass::Outline, Pass::Letter}) {
        if ((pass == Pass::Shadow && font.shadow.a <= 0) || (pass == Pass::Outline && font.outline.a <= 0)) continue;
        for (size_t row = 0; row < layout.lines.size(); ++row) {
            const TextLayout::Line& line = layout.lines[row];
            for (int i = line.begin; i < line.end; ++i) {
                if (IsInvisible(chars[i].code) || chars[i].size <= 0) continue;
                // The pen starts on the baseline, which hangs from the line's largest character,
                // so that mixed sizes in one line stand on the same level.
                visit(pass, chars[i], lineCorners[row] + Vec2(layout.places[i].x, -line.size * kAscent));
            }
        }
    }
}

void TextMesh::Requests(std::vector<GlyphRequest>& wanted) const {
    EachShown([&](Pass pass, const StyledChar& c, Vec2) { wanted.push_back(Request(pass, c)); });
}

bool TextMesh::Build(GlyphPage& page, std::vector<Vertex>& quads) const {
    // Kept from text to text, so that a counting number allocates nothing.
    static std::vector<GlyphRequest> wanted;
    wanted.clear();
    Requests(wanted);
    page.Prepare(wanted);

    bool complete = true;
    EachShown([&](Pass pass, const StyledChar& c, Vec2 pen) {
        const float size = c.size * layout.scale;
        const GlyphRequest asked = Request(pass, c);
        const int pixels = asked.size;
        const auto* glyph = page.Get(asked);
        complete &= glyph != nullptr;
        if (!glyph) return;

        // Dividing by the rounded size gives a box for a character of size 1, so the rounding in
        // GlyphSize changes the sharpness and not the size on screen.
        const Vec2 perPixel = Vec2(font.stretch, 1) / static_cast<float>(pixels);
        const Rect box{glyph->box.min * perPixel, glyph->box.max * perPixel};
        // Half of the letter spacing goes before the glyph, which centres it in its advance.
        pen += Vec2(font.letterSpacing / 2, pass == Pass::Shadow ? -font.shadowDrop : 0) * size;
        const Color flat = pass == Pass::Shadow    ? font.shadow
                           : pass == Pass::Outline ? font.outline
                                                   : c.color.value_or(Color{});
        AppendQuad(quads, {pen + box.min * size, pen + box.max * size}, glyph->uv, flat);
        // A character with its own colour stays flat; the others are shaded from the font's bottom
        // to its top colour. A corner 0.35 of the size above the baseline gets (0.35 + 0.05) / 0.8
        // = 0.5, an even mix.
        if (pass != Pass::Letter || c.color) return;
        for (Vertex& vertex : std::span(quads).last(4)) {
            const float height = (vertex.position.y - pen.y) / size;
            vertex.color =
                Lerp(font.bottom, font.top, Clamp01((height - kGradientFoot) / (kGradientHead - kGradientFoot)));
        }
    });
    return complete;
}

}  // namespace reef
