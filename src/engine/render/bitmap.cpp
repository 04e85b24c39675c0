#include "engine/render/bitmap.h"

#include <climits>
#include <cstring>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/base/error.h"

namespace reef {
namespace {

/// A few bytes from the network can claim a picture that fills the memory.
constexpr int kLargestSide = 8192;

size_t Offset(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height)
        Fail("pixel ({}, {}) is outside a picture of {}x{}", x, y, bitmap.width, bitmap.height);
    return (size_t(y) * bitmap.width + x) * 4;
}

void Store(uint8_t* pixel, Color color) {
    for (const float channel : {color.r, color.g, color.b, color.a}) *pixel++ = uint8_t(Clamp01(channel) * 255 + 0.5f);
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Color color) {
    if (width < 0 || height < 0) Fail("a picture cannot be {}x{}", width, height);
    Bitmap bitmap{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    for (size_t i = 0; i < bitmap.rgba.size(); i += 4) Store(&bitmap.rgba[i], color);
    return bitmap;
}

Bitmap Bitmap::Decode(std::string_view file) {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    const int length = int(std::min<size_t>(file.size(), INT_MAX));
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) Fail("not an image file");
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide)
        Fail("an image of {}x{} is not supported", width, height);

    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes, length, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) Fail("damaged image file");
    return {width, height, {pixels.get(), pixels.get() + size_t(width) * height * 4}};
}

std::string Bitmap::EncodePng() const {
    std::string file;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (rgba.empty() || !stbi_write_png_to_func(append, &file, width, height, 4, rgba.data(), width * 4))
        Fail("cannot encode a picture of {}x{}", width, height);
    return file;
}

Color Bitmap::At(int x, int y) const {
    const uint8_t* pixel = &rgba.at(Offset(*this, x, y));
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::Set(int x, int y, Color color) { Store(&rgba.at(Offset(*this, x, y)), color); }

}  // namespace reef
