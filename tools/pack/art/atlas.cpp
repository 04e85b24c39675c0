/*
 * Packs rasters into pages and writes an index with a line for each. Every page group gets pages
 * of its own, filled by FillPage until nothing waits, while the page numbers run on across groups.
 * A cell's id is the position of its drawing, so drawings and rasters must have the same order and
 * length.
 */
#include "tools/pack/art/atlas.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <stb/stb_rect_pack.h>

#include "engine/base/error.h"

namespace reef {
namespace {

constexpr int kPageSide = 2048;
// Kept on every side, so two neighbours are at least four pixels apart, and two on the half page.
constexpr int kPadding = 2;
constexpr float kPageScale = 2;
/// The room that packing wastes, as a factor on the sprites' area.
constexpr double kSlack = 1.15;

/// The visible pixels, with one clear pixel around them so that a turned sprite keeps a smooth edge.
PixelBox KeptBox(const Drawing& drawing, const Raster& raster) {
    if (!drawing.trim) return {0, 0, raster.width, raster.height};
    const PixelBox box = raster.VisibleBox();
    const int left = std::max(box.x - 1, 0), top = std::max(box.y - 1, 0);
    // With pixels visible from x = 3 to 6 in a raster 10 wide, left is 2 and the width 8 - 2 = 6.
    // At the raster's edge there is no clear pixel to add.
    return {left, top, std::min(box.x + box.width + 1, raster.width) - left,
            std::min(box.y + box.height + 1, raster.height) - top};
}

/// Takes from `waiting` what fits on one roughly square page.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& cell : waiting) {
        area += static_cast<double>(cell.w) * cell.h;
        widest = std::max(widest, cell.w);
    }
    // Two cells of 100x100 give sqrt(20000 * 1.15), so a width of 151. The clamp needs widest to
    // be at most kPageSide, which BuildAtlas checks before it queues a cell.
    const int width = std::clamp(static_cast<int>(std::sqrt(area * kSlack)), widest, kPageSide);

    stbrp_context context;
    // With as many nodes as the page is wide, stb_rect_pack works with exact widths instead of
    // rounding them up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, kPageSide, nodes.data(), width);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

    // Cells without room stay in waiting for the next page. No cell is larger than an empty page,
    // so each call places at least one and the caller's loop ends.
    const auto left = std::stable_partition(waiting.begin(), waiting.end(), [](auto& cell) { return cell.was_packed; });
    std::vector<stbrp_rect> placed(waiting.begin(), left);
    waiting.erase(waiting.begin(), left);
    return placed;
}

// Shrinks the page to what the cells cover; a width of 151 becomes 152.
Raster PageFor(const std::vector<stbrp_rect>& cells) {
    int width = 0, height = 0;
    for (const stbrp_rect& cell : cells) {
        width = std::max(width, cell.x + cell.w);
        height = std::max(height, cell.y + cell.h);
    }
    // Even sides, so that the half page's regions are those of the page.
    return {width + width % 2, height + height % 2};
}

// Page positions leave out the padding, and kept.x and kept.y tell how much was trimmed off, so a
// reader can put the sprite back into its full size.
std::string IndexLine(const Drawing& drawing, const Raster& raster, PixelBox kept, size_t page, int x, int y) {
    std::string line = fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", drawing.name, page, x, y,
                                   kept.width, kept.height, kept.x, kept.y, raster.width, raster.height, drawing.scale,
                                   drawing.pivot[0], drawing.pivot[1]);
    // Borders are turned into whole pixels: 3.3 at scale 2 is 6.6 and is written as 7.
    for (const float side : drawing.border) line += fmt::format("\t{}", std::lround(side * drawing.scale));
    return line + "\n";
}

}  // namespace

std::vector<PackedAsset> BuildAtlas(const std::string& stem, const std::vector<Drawing>& drawings,
                                    const std::vector<Raster>& rasters) {
    std::vector<PixelBox> kept;
    std::map<std::string, std::vector<stbrp_rect>> waitingByGroup;
    for (size_t i = 0; i < drawings.size(); ++i) {
        const PixelBox box = kept.emplace_back(KeptBox(drawings[i], rasters[i]));
        // The longest side that passes is 2044, since 2044 + 4 fills the page exactly.
        if (std::max(box.width, box.height) + 2 * kPadding > kPageSide)
            Fail("{}: too large for an atlas; lower its data-scale or move it to content/textures", drawings[i].where);
        waitingByGroup[drawings[i].pageGroup].push_back(
            {.id = static_cast<int>(i), .w = box.width + 2 * kPadding, .h = box.height + 2 * kPadding});
    }

    std::vector<PackedAsset> assets;
    std::string index;
    size_t number = 0;
    // The map goes through the groups sorted by name, so page numbers do not depend on which group
    // came first.
    for (auto& [group, waiting] : waitingByGroup)
        for (; !waiting.empty(); ++number) {
            const auto cells = FillPage(waiting);
            Raster page = PageFor(cells);
            for (const stbrp_rect& cell : cells) {
                // Steps over the padding, which Paste then fills with the repeated edge, right up
                // to the cell's border.
                const int x = cell.x + kPadding, y = cell.y + kPadding;
                page.Paste(rasters[cell.id], kept[cell.id], x, y, kPadding);
                index += IndexLine(drawings[cell.id], rasters[cell.id], kept[cell.id], number, x, y);
            }
            assets.push_back({fmt::format("{}.{}.tex", stem, number), page.Encode(kPageScale)});
            // For windows too small to show a page's every pixel: the padding keeps its sprites apart at half size.
            assets.push_back({fmt::format("{}.{}.half.tex", stem, number), page.Halved().Encode(kPageScale / 2)});
        }
    assets.push_back({stem + ".atlas", index});
    return assets;
}

}  // namespace reef
