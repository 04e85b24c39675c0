#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/widgets/text/typeface.h"

namespace reef {

/// A texture that glyphs are added to until it is full. Nothing is ever evicted: a fresh page takes over, and a full
/// one lives on for as long as some text still draws from it.
class GlyphPage {
public:
    struct Glyph {
        Rect box;  ///< In pixels from the pen on the baseline; empty for a blank.
        Rect uv;
    };

    GlyphPage() { ++live; }
    GlyphPage(const GlyphPage&) = delete;
    GlyphPage& operator=(const GlyphPage&) = delete;
    ~GlyphPage() { --live; }

    /// The page that new text is built on.
    static std::shared_ptr<GlyphPage> Current();
    static void StartNew();
    /// The pages that some text still draws from.
    static int LiveCount() { return live; }

    /// Null when the page has no room for it.
    const Glyph* Get(const GlyphRequest& request);
    /// Draws those of the glyphs that the page lacks side by side on the worker threads, and adds them in order, as
    /// long as there is room. A text with many new characters shows sooner for it. False when some found no room.
    bool Prepare(std::span<const GlyphRequest> requests);
    const TexturePtr& GetTexture() const { return texture; }
    /// The share of its height that its shelves take, from 0 to 1.
    float Filled() const { return shelves.empty() ? 0 : float(shelves.back().y + shelves.back().height) / kSide; }

private:
    static constexpr int kSide = 2048;
    static inline int live = 0;

    struct Hash {
        size_t operator()(const GlyphRequest& r) const {
            return size_t{r.code} << 24 ^ size_t(r.size) << 12 ^ size_t(r.spread) << 1 ^ size_t(r.face);
        }
    };
    /// A row of glyphs of about the same height.
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    Shelf* ShelfFor(int width, int height);
    const Glyph* Add(const GlyphRequest& request, const GlyphBitmap& coverage);
    /// Gives the glyph its place on a shelf, without its pixels. Null when the page is full.
    const Shelf* Place(const GlyphRequest& request, const GlyphBitmap& coverage);

    TexturePtr texture = Texture::BlankCoverage(kSide, kSide);
    std::unordered_map<GlyphRequest, Glyph, Hash> glyphs;
    std::vector<Shelf> shelves;
};

}  // namespace reef
