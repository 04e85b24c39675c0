#include "engine/widgets/text/glyph_page.h"

#include <algorithm>

#include "engine/base/workers.h"

namespace reef {
namespace {

constexpr int kMargin = 1;  // of clear pixels, which keeps the edges smooth under filtering
constexpr int kShelfStep = 8;
// Fewer new glyphs than this are drawn where they are asked for: handing them out would cost more than it saves.
constexpr size_t kWorthSpreading = 3;

std::shared_ptr<GlyphPage> current;

}  // namespace

std::shared_ptr<GlyphPage> GlyphPage::Current() {
    if (!current) StartNew();
    return current;
}

void GlyphPage::StartNew() { current = std::make_shared<GlyphPage>(); }

const GlyphPage::Glyph* GlyphPage::Get(const GlyphRequest& request) {
    if (const auto found = glyphs.find(request); found != glyphs.end()) return &found->second;
    return Add(request, Typefaces::Rasterise(request));
}

void GlyphPage::Prepare(std::span<const GlyphRequest> requests) {
    // Kept from call to call, so that a text whose glyphs are all there allocates nothing.
    static std::vector<GlyphRequest> missing;
    missing.clear();
    for (const GlyphRequest& request : requests) {
        if (glyphs.contains(request) || std::find(missing.begin(), missing.end(), request) != missing.end()) continue;
        missing.push_back(request);
    }
    if (missing.size() < kWorthSpreading) return;
    std::vector<GlyphBitmap> drawn(missing.size());
    Workers::ForEach(missing.size(), [&](size_t i) { drawn[i] = Typefaces::Rasterise(missing[i]); });
    for (size_t i = 0; i < missing.size(); ++i)
        if (!Add(missing[i], drawn[i])) return;
}

const GlyphPage::Glyph* GlyphPage::Add(const GlyphRequest& request, const GlyphBitmap& coverage) {
    if (coverage.pixels.empty()) return &glyphs[request];
    const int width = coverage.width + 2 * kMargin, height = coverage.height + 2 * kMargin;
    Shelf* shelf = ShelfFor(width, height);
    if (!shelf) return nullptr;

    texture->UpdateCoverage(shelf->used + kMargin, shelf->y + kMargin, coverage.width, coverage.height,
                            coverage.pixels);
    const Vec2 corner(coverage.left - kMargin, coverage.top + kMargin - height);
    Glyph& glyph = glyphs[request];
    glyph.box = {corner, corner + Vec2(width, height)};
    glyph.uv = texture->Region(shelf->used, shelf->y, width, height);
    shelf->used += width;
    return &glyph;
}

GlyphPage::Shelf* GlyphPage::ShelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + width <= kSide) return &shelf;
    }
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + height > kSide || width > kSide) return nullptr;
    return &shelves.emplace_back(Shelf{y, height});
}

}  // namespace reef
