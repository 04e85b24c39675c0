/*
 * Measures and draws single characters with FreeType. Both entry points go through the calling
 * thread's FontFiles, whose Locate picks the face that has the character and remembers its index
 * and advance. Rasterise then loads the outline into that face's slot, and Paint copies it out as
 * a bitmap, plain or stroked. For a thickened glyph the two bitmaps are merged.
 */
#include "engine/widgets/text/typeface.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/base/error.h"
#include "engine/base/settings.h"

namespace reef {
namespace {

const Setting kBodyFile{"font.body", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "The font file of running text"};
const Setting kTitleFile{"font.title", "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf",
                         "The font file of titles and numbers"};

constexpr int kUnitsPerQuarterPixel = 16;  // FreeType measures in 64ths of a pixel

template <class T, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<T>, decltype([](T handle) { Release(handle); })>;

struct Located {
    FT_Face face;
    FT_UInt index;
    float advance;
};

class FontFiles {
public:
    /// FreeType's faces serve one thread at a time, so each thread that draws glyphs opens the files for itself.
    static FontFiles& Instance() {
        static thread_local FontFiles files;
        return files;
    }

    const Located& Locate(Typeface typeface, char32_t code) {
        // Each typeface has its own cache, since the same character may come from different files.
        // The returned reference outlasts later insertions, because an unordered_map does not move
        // its elements.
        auto& known = located[static_cast<int>(typeface)];
        if (const auto found = known.find(code); found != known.end()) return found->second;

        FT_Face face = typeface == Typeface::Body ? body.get() : title.get();
        FT_Face spare = typeface == Typeface::Body ? title.get() : body.get();
        // The spare face steps in just where it has the character. If both lack it, the index is 0
        // and the first face's missing-glyph shape is used.
        if (!FT_Get_Char_Index(face, code) && FT_Get_Char_Index(spare, code)) face = spare;
        const FT_UInt index = FT_Get_Char_Index(face, code);
        FT_Fixed advance = 0;
        // Unscaled advances come in font units, so one cached value serves every size: 1024 units
        // in a face of 2048 to the em make 0.5.
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        return known[code] = {face, index, static_cast<float>(advance) / face->units_per_EM};
    }

    FT_Stroker Stroker(int spread) {
        // The radius is in 64ths of a pixel, so a spread of 4 becomes 64, one pixel. The one
        // stroker is shared, hence set anew for every request.
        FT_Stroker_Set(stroker.get(), spread * kUnitsPerQuarterPixel, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        return stroker.get();
    }

private:
    FontFiles() {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started)) Fail("FreeType cannot start");
        library.reset(started);
        body.reset(Open(kBodyFile));
        title.reset(Open(kTitleFile));
        FT_Stroker made = nullptr;
        if (FT_Stroker_New(started, &made)) Fail("FreeType cannot make a stroker");
        stroker.reset(made);
    }

    FT_Face Open(const Setting& file) {
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), file.Text().c_str(), 0, &face)) {
            Fail("Cannot open the font {} (setting {})", file.Text(), file.Key());
        }
        return face;
    }

    // Members are destroyed in reverse order, so the stroker and the faces go before the library
    // they belong to. Keep it declared first.
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> body, title;
    Owned<FT_Stroker, FT_Stroker_Done> stroker;
    std::unordered_map<char32_t, Located> located[2];
};

/// The shape in the face's slot, or the band that `stroker` paints along its edges.
GlyphBitmap Paint(FT_Face face, FT_Stroker stroker) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph)) return {};
    const bool failed = (stroker && FT_Glyph_Stroke(&glyph, stroker, true)) ||
                        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    // Ownership starts after the conversions, because each one that succeeds frees the glyph it
    // was given and puts another in its place.
    const Owned<FT_Glyph, FT_Done_Glyph> owner(glyph);
    if (failed) return {};

    const auto& painted = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    GlyphBitmap bitmap{static_cast<int>(painted.bitmap.width), static_cast<int>(painted.bitmap.rows), painted.left,
                       painted.top};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are copied one by one, as the pitch may be wider than the visible pixels.
        const unsigned char* row = painted.bitmap.buffer + y * painted.bitmap.pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + bitmap.width);
    }
    return bitmap;
}

void Merge(GlyphBitmap& into, const GlyphBitmap& inner) {
    // Both bitmaps are placed relative to the same pen. With the band at left -2, top 12 and the
    // shape at left 0, top 10, both shifts are 2. The loop bounds skip whatever would fall outside
    // the band.
    const int shiftX = inner.left - into.left, shiftY = into.top - inner.top;
    for (int y = std::max(0, -shiftY); y < std::min(inner.height, into.height - shiftY); ++y) {
        for (int x = std::max(0, -shiftX); x < std::min(inner.width, into.width - shiftX); ++x) {
            std::uint8_t& pixel = into.pixels[(y + shiftY) * into.width + x + shiftX];
            // Where band and shape overlap, the sum is capped at 255 instead of wrapping round to
            // a dark pixel.
            pixel = static_cast<std::uint8_t>(std::min(255, pixel + inner.pixels[y * inner.width + x]));
        }
    }
}

}  // namespace

float Typefaces::Advance(Typeface face, char32_t code) { return FontFiles::Instance().Locate(face, code).advance; }

GlyphBitmap Typefaces::Rasterise(const GlyphRequest& request) {
    FontFiles& files = FontFiles::Instance();
    const Located& where = files.Locate(request.face, request.code);
    // The size is set each time because a face keeps the last one it was given. Embedded bitmaps
    // are refused since the stroker needs an outline.
    if (FT_Set_Pixel_Sizes(where.face, 0, request.size) ||
        FT_Load_Glyph(where.face, where.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    GlyphBitmap shape = Paint(where.face, nullptr);
    if (request.spread <= 0 || shape.pixels.empty()) return shape;

    // The band along the edges plus the shape: an outer border alone leaves holes where the strokes of a dense
    // character run together.
    GlyphBitmap band = Paint(where.face, files.Stroker(request.spread));
    Merge(band, shape);
    return band;
}

}  // namespace reef
