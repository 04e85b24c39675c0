#pragma once

#include <cstdint>
#include <string>

namespace reef {

/// The bytes of a packed texture at two pixels to a unit; transparent where `rows` ends.
inline std::string PackedTexture(uint32_t width, uint32_t height, std::string rows = "") {
    const struct {
        uint32_t width, height;
        float scale;
    } header{width, height, 2};
    rows.resize(size_t(width) * height * 4);
    return "RTEX" + std::string(reinterpret_cast<const char*>(&header), sizeof header) + rows;
}

}  // namespace reef
