/*
 * Draws SVG pictures with librsvg and cairo and holds the pixel work that packing needs. Draw lets
 * cairo write straight into the raster and then changes the order of channels, so the other
 * methods see red in the lowest byte. Encode and Decode mirror each other: a header, then the raw
 * pixels, both in the machine's own byte order.
 */
#include "tools/pack/art/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <librsvg/rsvg.h>

#include "engine/base/error.h"
#include "tools/pack/art/sheet.h"

namespace reef {
namespace {

constexpr float kLargestSide = 4096;

// Copied byte for byte into the packed texture: 16 bytes without gaps, so changing a field changes
// the format.
struct TextureHeader {
    char magic[4] = {'R', 'T', 'E', 'X'};
    uint32_t width = 0, height = 0;
    float scale = 0;
};

// Takes over the error, which may be null; then the general message is used and nothing is freed.
[[noreturn]] void FailDrawing(const Drawing& drawing, GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    Fail("{}: {}", drawing.where, error ? error->message : "cannot be drawn");
}

}  // namespace

// The count of pixels reads the members width and height, so they must stay declared before
// pixels. All pixels start clear.
Raster::Raster(int pixelsAcross, int pixelsDown)
    : width(pixelsAcross), height(pixelsDown), pixels(static_cast<size_t>(width) * height) {}

Raster Raster::Draw(const Drawing& drawing) {
    // Rounds up so that no part is cut off: 10.2 units at scale 2 are 20.4, so 21 pixels.
    const float across = std::ceil(drawing.width * drawing.scale), down = std::ceil(drawing.height * drawing.scale);
    if (std::max(across, down) > kLargestSide)
        Fail("{}: {}x{} pixels is more than a texture holds", drawing.where, across, down);
    Raster raster(static_cast<int>(across), static_cast<int>(down));

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error),
        g_object_unref);
    if (!svg) FailDrawing(drawing, error);

    // The surface borrows the vector's memory, which must not be resized until the surface is
    // destroyed. Rows follow each other without gaps, four bytes a pixel.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            raster.width, raster.height, raster.width * 4);
    cairo_t* pen = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, across, down};
    const bool drawn = rsvg_handle_render_document(svg.get(), pen, &viewport, &error);
    // Both are released before the result is looked at, so a failed drawing leaks neither.
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    if (!drawn) FailDrawing(drawing, error);
    raster.SwapRedAndBlue();
    return raster;
}

PixelBox Raster::VisibleBox() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Colours are premultiplied, so a fully clear pixel is zero in all its channels.
            if (At(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Never an empty box, because Paste clamps to width - 1 and height - 1, which must not be
    // negative.
    if (right < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

// For a box 3 wide and a margin of 2, columns -2 to 4 read 0, 0, 0, 1, 2, 2, 2. The caller must
// leave room for the margin around (x, y), as At checks no bounds.
void Raster::Paste(const Raster& source, PixelBox from, int x, int y, int margin) {
    for (int row = -margin; row < from.height + margin; ++row)
        for (int column = -margin; column < from.width + margin; ++column)
            At(x + column, y + row) =
                source.At(from.x + std::clamp(column, 0, from.width - 1), from.y + std::clamp(row, 0, from.height - 1));
}

Raster Raster::Halved() const {
    // Rounds up, so 5 pixels become 3 and the last one covers a column beyond the edge.
    Raster half((width + 1) / 2, (height + 1) / 2);
    const auto at = [&](int x, int y) { return x < width && y < height ? At(x, y) : 0u; };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const uint32_t corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                        at(2 * x + 1, 2 * y + 1)};
            uint32_t mean = 0;
            for (const int shift : {0, 8, 16, 24}) {
                uint32_t sum = 2;  // rounds to the nearest
                for (const uint32_t pixel : corners) sum += pixel >> shift & 0xFF;
                // Four times 255 plus 2 is 1022, and a quarter of that is 255, so no channel
                // spills into the next.
                mean |= (sum / 4) << shift;
            }
            half.At(x, y) = mean;
        }
    }
    return half;
}

std::string Raster::Encode(float scale) const {
    const TextureHeader header{
        .width = static_cast<uint32_t>(width), .height = static_cast<uint32_t>(height), .scale = scale};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    return bytes.append(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof pixels[0]);
}

Raster Raster::Decode(std::string_view bytes) {
    TextureHeader header;
    // Shorter input leaves the header at 0x0, which asks for exactly the header's size, so the
    // check below refuses it.
    if (bytes.size() >= sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
    // Starting from size_t makes the product wider than the header's 32-bit fields on a 64-bit
    // machine.
    if (bytes.size() != sizeof header + size_t{4} * header.width * header.height) Fail("not a packed texture");
    Raster raster(static_cast<int>(header.width), static_cast<int>(header.height));
    std::memcpy(raster.pixels.data(), bytes.data() + sizeof header, bytes.size() - sizeof header);
    return raster;
}

// Alpha and green stay: 0xAA112233 becomes 0xAA332211. A second call undoes the first, so one
// method serves both directions.
void Raster::SwapRedAndBlue() {
    for (uint32_t& pixel : pixels) pixel = (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
}

}  // namespace reef
