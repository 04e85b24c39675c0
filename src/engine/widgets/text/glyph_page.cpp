#include "engine/widgets/text/glyph_page.h"

#include <algorithm>

#include "engine/base/workers.h"

namespace reef {
namespace {

constexpr int kMargin = 1;  // of clear pixels, which keeps the edges smooth under filtering
constexpr int kShelfStep = 8;
// Fewer new glyphs than this are drawn on the calling thread: handing them out would cost more than it saves.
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

bool GlyphPage::Prepare(std::span<const GlyphRequest> requests) {
    // Kept from call to call, so that a text whose glyphs are all there allocates nothing.
    static std::vector<GlyphRequest> missing;
    missing.clear();
    for (const GlyphRequest& request : requests) {
        if (glyphs.contains(request) || std::find(missing.begin(), missing.end(), request) != missing.end()) continue;
        missing.push_back(request);
    }
    if (missing.empty()) return true;
    std::vector<GlyphBitmap> drawn(missing.size());
    if (missing.size() < kWorthSpreading) {
        for (size_t i = 0; i < missing.size(); ++i) drawn[i] = Typefaces::Rasterise(missing[i]);
    } else {
        Workers::ForEach(missing.size(), [&](size_t i) { drawn[i] = Typefaces::Rasterise(missing[i]); });
    }

    // Each glyph takes the place that adding it alone would give it, but the texture is written once a shelf: every
    // write has a cost of its own, which a window's hundreds of new glyphs would pay one by one.
    struct Placed {
        size_t shelf;
        int x;
        const GlyphBitmap* coverage;
    };
    std::vector<Placed> placed;
    bool room = true;
    for (size_t i = 0; i < missing.size() && room; ++i) {
        const GlyphBitmap& coverage = drawn[i];
        if (coverage.pixels.empty()) {
            glyphs[missing[i]];
            continue;
        }
        const Shelf* shelf = Place(missing[i], coverage);
        room = shelf != nullptr;
        if (room)
            placed.push_back({size_t(shelf - shelves.data()), shelf->used - coverage.width - 2 * kMargin, &coverage});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.shelf < b.shelf; });
    for (auto run = placed.begin(); run != placed.end();) {
        const auto end = std::find_if(run, placed.end(), [&](const Placed& p) { return p.shelf != run->shelf; });
        const Shelf& shelf = shelves[run->shelf];
        // The shelf was clear to the right of what it held, so the block's blanks overwrite nothing.
        const int left = run->x, width = std::prev(end)->x + std::prev(end)->coverage->width + 2 * kMargin - left;
        std::vector<uint8_t> block(size_t(width) * shelf.height);
        for (auto glyph = run; glyph != end; ++glyph) {
            const GlyphBitmap& coverage = *glyph->coverage;
            for (int y = 0; y < coverage.height; ++y)
                std::copy_n(&coverage.pixels[size_t(y) * coverage.width], coverage.width,
                            &block[size_t(y + kMargin) * width + glyph->x - left + kMargin]);
        }
        texture->UpdateCoverage(left, shelf.y, width, shelf.height, block);
        run = end;
    }
    return room;
}

const GlyphPage::Glyph* GlyphPage::Add(const GlyphRequest& request, const GlyphBitmap& coverage) {
    if (coverage.pixels.empty()) return &glyphs[request];
    const Shelf* shelf = Place(request, coverage);
    if (!shelf) return nullptr;
    texture->UpdateCoverage(shelf->used - coverage.width - kMargin, shelf->y + kMargin, coverage.width, coverage.height,
                            coverage.pixels);
    return &glyphs[request];
}

const GlyphPage::Shelf* GlyphPage::Place(const GlyphRequest& request, const GlyphBitmap& coverage) {
    const int width = coverage.width + 2 * kMargin, height = coverage.height + 2 * kMargin;
    Shelf* shelf = ShelfFor(width, height);
    if (!shelf) return nullptr;
    const Vec2 corner(coverage.left - kMargin, coverage.top + kMargin - height);
    Glyph& glyph = glyphs[request];
    glyph.box = {corner, corner + Vec2(width, height)};
    glyph.uv = texture->Region(shelf->used, shelf->y, width, height);
    shelf->used += width;
    return shelf;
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
