/*
 * Draws sprites or the frames of a film onto one sheet and saves it as a PNG. WritePreview picks
 * the kind from the subject's name; for sprites it cuts the drawings, rasterizes them, lays out
 * cells and paints each cell with its label. Drawings, rasters and cells are matched by index
 * throughout, so none of the three may be reordered alone.
 */
#include "tools/pack/preview.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <utility>

#include <cairo.h>

#include "engine/base/error.h"
#include "engine/io/files.h"
#include "tools/pack/art/art_library.h"
#include "tools/pack/video/film_source.h"

namespace reef {
namespace {

constexpr int kSheetWidth = 1800, kGap = 14, kLabelHeight = 34;
constexpr double kFontSize = 13, kGlyphWidth = 7.5;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

std::vector<Drawing> DrawingsOf(const PackRun& run, const ArtLibrary& art, const std::string& subject) {
    std::vector<Drawing> all;
    const auto add = [&](const std::vector<Drawing>& some) { all.insert(all.end(), some.begin(), some.end()); };
    // An SVG subject is a path on disk, while an atlas is looked up among the project's sources.
    // Only if both give nothing is the subject tried as a folder on disk.
    if (subject.ends_with(".svg")) add(art.Cut(subject, Files::Read(subject)));
    for (const std::string& name : run.List("atlas/" + subject, ".svg")) add(art.CutSource(name));
    if (all.empty())
        for (const std::string& name : Files::ListTree(subject))
            if (const std::string path = subject + "/" + name; path.ends_with(".svg"))
                add(art.Cut(path, Files::Read(path)));
    if (all.empty()) Fail("\"{}\" is no atlas, SVG file or folder of them", subject);
    return all;
}

/// Rows from the left, the tallest pictures first.
std::vector<PixelBox> LayOut(const std::vector<Drawing>& drawings, const std::vector<Raster>& rasters) {
    // Sorts indices, not the pictures, so that each cell can be stored at its drawing's own index.
    // The stable sort leaves pictures of equal height in their given order.
    std::vector<size_t> order(rasters.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return rasters[a].height > rasters[b].height; });

    std::vector<PixelBox> cells(rasters.size());
    int x = kGap, y = kGap, rowHeight = 0;
    for (const size_t i : order) {
        // The sizeof counts the closing zero, so at least 8 letters of 7.5 pixels, 60 in all, are
        // kept for the size line. A picture 40 wide with a name of 12 bytes gets a cell 90 wide.
        const size_t letters = std::max(drawings[i].name.size(), sizeof "000x000");
        const int width = std::max(rasters[i].width, static_cast<int>(static_cast<double>(letters) * kGlyphWidth));
        // At x = 1700 a cell 90 wide would end at 1804 with its gap, past 1800, and starts a new
        // row. The first cell of a row is never moved, so a picture wider than the sheet still
        // gets a place.
        if (x > kGap && x + width + kGap > kSheetWidth) {
            x = kGap;
            // Steps down by the finished row's height and resets it to 0 for the next.
            y += std::exchange(rowHeight, 0) + kGap;
        }
        cells[i] = {x, y, width, rasters[i].height + kLabelHeight};
        rowHeight = std::max(rowHeight, cells[i].height);
        x += width + kGap;
    }
    return cells;
}

void PaintCell(cairo_t* pen, PixelBox cell, const Drawing& drawing, Raster& raster) {
    // A faint box behind the picture shows its full extent, transparent margins included.
    cairo_set_source_rgba(pen, 1, 1, 1, 0.05);
    cairo_rectangle(pen, cell.x, cell.y, raster.width, raster.height);
    cairo_fill(pen);

    // Cairo's ARGB32 lies in memory as blue, green, red, alpha on little-endian machines. The swap
    // changes the caller's raster, which is therefore good for one painting.
    raster.SwapRedAndBlue();
    // Cairo uses the raster's own memory without a copy, so the raster must outlive the surface.
    // The pen keeps a reference to it until the label's color replaces it as the source.
    const Surface picture(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            raster.width, raster.height, raster.width * 4),
        cairo_surface_destroy);
    cairo_set_source_surface(pen, picture.get(), cell.x, cell.y);
    cairo_paint(pen);

    double baseline = cell.y + raster.height;
    // The two baselines lie 16 and 32 pixels under the picture, inside the 34 kept for the label.
    // The second line gives the size in the drawing's units, not in pixels of the raster.
    for (const std::string& line : {drawing.name, fmt::format("{}x{}", drawing.width, drawing.height)}) {
        cairo_set_source_rgba(pen, 1, 1, 1, line == drawing.name ? 1 : 0.55);
        cairo_move_to(pen, cell.x, baseline += kLabelHeight / 2.0 - 1);
        cairo_show_text(pen, line.c_str());
    }
}

void WritePng(cairo_surface_t* sheet, const std::string& pngPath) {
    // Cairo reports a surface that could not be created through its status, so that failure comes
    // out here too.
    if (const auto status = cairo_surface_write_to_png(sheet, pngPath.c_str()); status != CAIRO_STATUS_SUCCESS)
        Fail("cannot write {}: {}", pngPath, cairo_status_to_string(status));
}

/// A film's pictures at each half second, at half their size, three to a row.
void WriteFilmPreview(PackRun& run, const ArtLibrary& art, const std::string& name, const std::string& pngPath) {
    constexpr int kAcross = 3;
    constexpr float kStepSeconds = 0.5f;
    const FilmSource source = FilmSource::Read(run, art, nullptr, name);
    const FilmArt pictures = source.Draw(art);
    const FilmRecipe& film = *source.film;
    // At 30 frames a second this is 15 frames, at 25 it is 13 (12.5 rounded). At least 1, as it is
    // a divisor below.
    const int step = std::max(1, static_cast<int>(std::lround(kStepSeconds * static_cast<float>(film.fps))));
    // Rounds up, so the first frame is always counted: 100 frames in steps of 15 give 7 pictures,
    // frames 0 to 90, in 3 rows.
    const int shown = (film.FrameCount() + step - 1) / step, cellWidth = film.width / 2, cellHeight = film.height / 2;
    const Surface sheet(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kAcross * (cellWidth + kGap) + kGap,
                                   (shown + kAcross - 1) / kAcross * (cellHeight + kLabelHeight + kGap) + kGap),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(sheet.get()), cairo_destroy);
    cairo_set_source_rgb(pen.get(), 0.1, 0.1, 0.1);
    cairo_paint(pen.get());
    for (int i = 0; i < shown; ++i) {
        Raster frame = DrawFrame(film, pictures, i * step).Halved();
        const Drawing label{
            .name = fmt::format("{:.1f} s", static_cast<float>(i * step) / static_cast<float>(film.fps)),
            .width = static_cast<float>(film.width),
            .height = static_cast<float>(film.height)};
        // The box holds just a position; PaintCell takes the size from the raster. Picture 4 goes
        // to column 1 of row 1, both counted from 0.
        PaintCell(pen.get(),
                  {kGap + i % kAcross * (cellWidth + kGap), kGap + i / kAcross * (cellHeight + kLabelHeight + kGap)},
                  label, frame);
    }
    WritePng(sheet.get(), pngPath);
}

}  // namespace

void WritePreview(PackRun& run, const std::string& subject, const std::string& pngPath) {
    const ArtLibrary art(run);
    if (subject.starts_with("video/") && subject.ends_with(".xml")) return WriteFilmPreview(run, art, subject, pngPath);
    const auto drawings = DrawingsOf(run, art, subject);
    auto rasters = art.Draw(drawings);
    const auto cells = LayOut(drawings, rasters);

    // The sheet is as large as its cells need, so a few sprites give a small one, and a single
    // very wide picture can take it past kSheetWidth.
    int width = 0, height = 0;
    for (const PixelBox& cell : cells) {
        width = std::max(width, cell.x + cell.width + kGap);
        height = std::max(height, cell.y + cell.height + kGap);
    }
    const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(sheet.get()), cairo_destroy);
    cairo_set_source_rgb(pen.get(), 0.04, 0.27, 0.45);
    cairo_paint(pen.get());
    // This font has Chinese glyphs as well as Latin ones, for names in either script.
    cairo_select_font_face(pen.get(), "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen.get(), kFontSize);
    for (size_t i = 0; i < cells.size(); ++i) PaintCell(pen.get(), cells[i], drawings[i], rasters[i]);
    WritePng(sheet.get(), pngPath);
}

}  // namespace reef
