#pragma once

#include <cstdint>
#include <vector>

namespace reef {

/// The two typefaces. Each lends the other the characters that it lacks.
enum class Typeface { Body, Title };

/// How one character is to be drawn, in pixels.
struct GlyphRequest {
    Typeface face = Typeface::Body;
    char32_t code = 0;
    int size = 0;
    int spread = 0;  ///< Thickens the shape on every side, in quarter pixels: for bold text and for outlines.

    bool operator==(const GlyphRequest&) const = default;
};

/// Coverage, top row first. `left` and `top` lead from the pen on the baseline to the top-left corner, y up.
struct GlyphBitmap {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<std::uint8_t> pixels;
};

/// The font files behind all text. Any thread may ask; throws when a file cannot be opened.
namespace Typefaces {

/// How far the pen moves for a character of size 1.
float Advance(Typeface face, char32_t code);

GlyphBitmap Rasterise(const GlyphRequest& request);

}  // namespace Typefaces
}  // namespace reef
