#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace reef {

/// A picture in memory: four bytes a pixel (red, green, blue, straight alpha), the top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    static Bitmap Filled(int width, int height, Color color);

    /// Reads a PNG, JPEG, GIF or BMP file. Throws when it is none of these, damaged or unreasonably large.
    static Bitmap Decode(std::string_view file);

    std::string EncodePng() const;

    /// `y` counts from the top. Both throw outside the picture.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
};

}  // namespace reef
