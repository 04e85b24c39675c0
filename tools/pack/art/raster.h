#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

struct Drawing;

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Premultiplied pixels, rows from the top, red in the lowest byte.
struct Raster {
    Raster(int pixelsAcross, int pixelsDown);

    static Raster Draw(const Drawing& drawing);

    /// The smallest box that holds every visible pixel; one pixel for a blank picture.
    PixelBox VisibleBox() const;

    /// Copies `from` of `source` to (x, y) and repeats its edge `margin` pixels outwards, so that filtering
    /// never reads a neighbour.
    void Paste(const Raster& source, PixelBox from, int x, int y, int margin);

    /// Half as wide and high, each pixel the mean of the four that it covers; an odd edge is averaged with clear
    /// pixels beyond it.
    Raster Halved() const;

    /// The packed texture format.
    std::string Encode(float scale) const;
    static Raster Decode(std::string_view bytes);

    /// Converts between our order of channels and cairo's.
    void SwapRedAndBlue();

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }

    int width, height;
    std::vector<uint32_t> pixels;
};

}  // namespace reef
