#include "engine/render/texture.h"

#include <cstring>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/base/error.h"
#include "engine/base/workers.h"
#include "engine/render/asset_cache.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/render_thread.h"
#include "engine/render/gl/unchanged_frames.h"
#include "engine/render/screen.h"

namespace reef {
namespace {

/// The start of a packed texture; premultiplied rows follow, the top one first.
struct PackedHeader {
    char magic[4];
    uint32_t width, height;
    float scale;
};

constexpr uint32_t kLargestSide = 16384;
/// Up to this many pixels to a UI unit an atlas page is read at half size: its pixels, packed at two a unit, would
/// mostly be skipped, and a quarter of them draws faster and takes a quarter of the memory.
constexpr float kMostPixelsForHalfPages = 1.25f;
constexpr std::string_view kAtlasFolder = "atlas/", kHalfPage = ".half";

AssetCache<TexturePtr> textures;
uint64_t lastStamp = 0;

size_t ByteCount(int width, int height) { return size_t(width) * height * 4; }

/// Turns a bitmap's pixels into what OpenGL is given: premultiplied, the bottom row first.
std::vector<uint8_t> ForUpload(const Bitmap& bitmap) {
    if (bitmap.width < 0 || bitmap.height < 0 || bitmap.rgba.size() != ByteCount(bitmap.width, bitmap.height))
        Fail("{} bytes are no picture of {}x{}", bitmap.rgba.size(), bitmap.width, bitmap.height);
    std::vector<uint8_t> pixels(bitmap.rgba.size());
    uint8_t* to = pixels.data();
    for (int y = bitmap.height - 1; y >= 0; --y) {
        const uint8_t* from = bitmap.rgba.data() + ByteCount(bitmap.width, y);
        for (int x = 0; x < bitmap.width; ++x, from += 4, to += 4) {
            for (int channel = 0; channel < 3; ++channel) to[channel] = uint8_t((from[channel] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return pixels;
}

bool AllOpaque(std::span<const uint8_t> pixels) {
    for (size_t i = 3; i < pixels.size(); i += 4)
        if (pixels[i] != 255) return false;
    return !pixels.empty();
}

}  // namespace

Texture::Texture(int width, int height) : width(width), height(height), stamp(++lastStamp) {
    if (width < 1 || height < 1 || uint32_t(width) > kLargestSide || uint32_t(height) > kLargestSide)
        Fail("a texture cannot be {}x{}", width, height);
}

Texture::~Texture() {
    if (!handle || context != gl::Context()) return;
    gl::NoteLasting();
    gl::Run([name = handle] { glDeleteTextures(1, &name); });
    gl::Stats().liveTextures -= 1;
    gl::Stats().textureBytes -= static_cast<long long>(Bytes());
}

TexturePtr Texture::Find(std::string_view name) { return textures.Get(name, Load); }

void Texture::ReleaseUnused() { textures.ReleaseUnused(); }

size_t Texture::UploadLoaded() {
    size_t count = 0;
    textures.ForEach([&](const TexturePtr& texture) {
        texture->Handle();
        ++count;
    });
    return count;
}

bool Texture::ReadsHalfPages() {
    const Vec2 pixelsPerUnit = Screen::Size() / Screen::UiSize();
    return std::max(pixelsPerUnit.x, pixelsPerUnit.y) <= kMostPixelsForHalfPages;
}

TexturePtr Texture::Load(std::string_view name) {
    if (name.starts_with(kAtlasFolder) && ReadsHalfPages())
        if (TexturePtr half = Read(name, true)) return half;
    return Read(name, false);
}

namespace {

PackedHeader CheckPacked(std::string_view file, std::string_view fileName) {
    PackedHeader header{};
    std::memcpy(&header, file.data(), std::min(file.size(), sizeof header));
    if (!file.starts_with("RTEX") || !(header.scale > 0) || header.width > kLargestSide ||
        header.height > kLargestSide || file.size() != sizeof header + ByteCount(header.width, header.height))
        Fail("{} is damaged", fileName);
    return header;
}

}  // namespace

Bitmap Texture::UnpackPage(std::string_view file, std::string_view fileName) {
    const PackedHeader header = CheckPacked(file, fileName);
    Bitmap bitmap{static_cast<int>(header.width), static_cast<int>(header.height), {}};
    bitmap.rgba.assign(file.begin() + sizeof header, file.end());
    for (size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        const unsigned alpha = bitmap.rgba[i + 3];
        for (size_t channel = 0; channel < 3; ++channel) {
            uint8_t& value = bitmap.rgba[i + channel];
            value = alpha == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (value * 255u + alpha / 2) / alpha));
        }
    }
    return bitmap;
}

TexturePtr Texture::Read(std::string_view name, bool halfPage) {
    const std::string fileName = fmt::format("{}{}.tex", name, halfPage ? kHalfPage : "");
    const std::optional<std::string> content = Content::Read(fileName);
    if (!content) return nullptr;

    const std::string& file = *content;
    const PackedHeader header = CheckPacked(file, fileName);

    TexturePtr texture(new Texture(header.width, header.height));
    texture->name = name;
    texture->scale = header.scale;
    texture->halfPage = halfPage;
    const size_t stride = ByteCount(header.width, 1);
    texture->pixels.reserve(stride * header.height);
    const auto* rows = reinterpret_cast<const uint8_t*>(file.data()) + sizeof header;
    for (size_t y = header.height; y > 0; --y)
        texture->pixels.insert(texture->pixels.end(), rows + (y - 1) * stride, rows + y * stride);
    return texture;
}

void Texture::FitPagesToScreen() {
    const bool half = ReadsHalfPages();
    textures.ForEach([&](const TexturePtr& texture) {
        if (texture && texture->halfPage != half && texture->name.starts_with(kAtlasFolder)) texture->ReadAgain(half);
    });
}

void Texture::ReadAgain(bool half) {
    const TexturePtr other = Read(name, half);
    if (!other) return;
    // Its sprites keep their regions only where one size is exactly twice the other.
    const glm::ivec2 now(width, height), then(other->width, other->height);
    if ((half ? now : then) != (half ? then : now) * 2) return;
    Touch();
    if (handle && context == gl::Context()) {
        gl::NoteLasting();
        gl::Run([name = handle] { glDeleteTextures(1, &name); });
        gl::Stats().liveTextures -= 1;
        gl::Stats().textureBytes -= static_cast<long long>(Bytes());
    }
    handle = 0;  // uploaded again when next drawn
    hasHalfSize = usesHalfSize = false;
    width = other->width;
    height = other->height;
    scale = other->scale;
    halfPage = half;
    pixels = std::move(other->pixels);
}

TexturePtr Texture::FromBitmap(const Bitmap& bitmap) {
    TexturePtr texture = Blank(bitmap.width, bitmap.height);
    texture->pixels = ForUpload(bitmap);
    return texture;
}

TexturePtr Texture::Decode(std::string_view file) { return FromBitmap(Bitmap::Decode(file)); }

TexturePtr Texture::Blank(int width, int height) { return TexturePtr(new Texture(width, height)); }

TexturePtr Texture::BlankCoverage(int width, int height) {
    TexturePtr texture = Blank(width, height);
    texture->coverageOnly = true;
    return texture;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = FromBitmap(Bitmap::Filled(1, 1, Color{}));
    return white;
}

size_t Texture::Bytes() const {
    const size_t whole = size_t(width) * height * BytesPerPixel();
    return hasHalfSize ? whole + ByteCount((width + 1) / 2, (height + 1) / 2) : whole;
}

Rect Texture::Region(int x, int y, int blockWidth, int blockHeight) const {
    const Vec2 size(width, height);
    // A half page's pixel covers two of the page's in each direction, the top left ones first.
    const float shrink = halfPage ? 0.5f : 1;
    const Vec2 topLeft = Vec2(x, y) * shrink, block = Vec2(blockWidth, blockHeight) * shrink;
    return {Vec2(topLeft.x, size.y - topLeft.y - block.y) / size, Vec2(topLeft.x + block.x, size.y - topLeft.y) / size};
}

void Texture::Update(int x, int y, const Bitmap& block) {
    if (coverageOnly) Fail("a coverage texture takes no colours");
    Store(x, y, block.width, block.height, ForUpload(block));
}

void Texture::UpdateCoverage(int x, int y, int blockWidth, int blockHeight, std::span<const uint8_t> coverage) {
    if (blockWidth < 0 || blockHeight < 0 || coverage.size() * 4 != ByteCount(blockWidth, blockHeight))
        Fail("{} bytes do not cover {}x{}", coverage.size(), blockWidth, blockHeight);
    std::vector<uint8_t> block;
    block.reserve(coverage.size() * BytesPerPixel());
    for (int row = blockHeight - 1; row >= 0; --row)
        for (const uint8_t alpha : coverage.subspan(size_t(row) * blockWidth, blockWidth))
            block.insert(block.end(), BytesPerPixel(), alpha);
    Store(x, y, blockWidth, blockHeight, block);
}

void Texture::Store(int x, int y, int blockWidth, int blockHeight, std::span<const uint8_t> block) {
    if (x < 0 || y < 0 || blockWidth > width - x || blockHeight > height - y)
        Fail("{}x{} pixels at ({}, {}) do not fit a texture of {}x{}", blockWidth, blockHeight, x, y, width, height);
    if (block.empty()) return;
    const int bottom = height - y - blockHeight;
    Touch();

    if (handle && context == gl::Context()) {
        gl::NoteLasting();
        opaque = !coverageOnly && (opaque || block.size() == ByteCount(width, height)) && AllOpaque(block);
        const GLenum format = coverageOnly ? GL_RED : GL_RGBA;
        gl::Run([name = handle, x, bottom, blockWidth, blockHeight, format, kept = gl::Keep(block)] {
            glBindTexture(GL_TEXTURE_2D, name);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, bottom, blockWidth, blockHeight, format, GL_UNSIGNED_BYTE,
                            kept.data());
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        });
        return;
    }
    const size_t pixel = BytesPerPixel(), stride = blockWidth * pixel;
    pixels.resize(size_t(width) * height * pixel);
    for (int row = 0; row < blockHeight; ++row)
        std::memcpy(&pixels[(size_t(width) * (bottom + row) + x) * pixel], &block[row * stride], stride);
}

void Texture::SetRepeating(bool repeat) {
    if (std::exchange(repeating, repeat) == repeat) return;
    Touch();
    if (handle && context == gl::Context()) {
        gl::NoteLasting();
        BindAndSetSampling();
    }
}

void Texture::Touch() const { stamp = ++lastStamp; }

void Texture::BindAndSetSampling() const {
    usesHalfSize = false;
    gl::Run([name = handle, wrap = repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE] {
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, wrap);
    });
}

unsigned Texture::Handle() const {
    if (!handle) Upload();
    if (context != gl::Context()) Fail("a texture cannot outlive its display");
    return handle;
}

void Texture::UseHalfSize(bool use) const {
    if (!HasHalfSize() || use == usesHalfSize) return;
    usesHalfSize = use;
    if (!std::exchange(hasHalfSize, true)) {
        gl::NoteLasting();
        gl::Run([] {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);  // an atlas's padding allows no more
            glGenerateMipmap(GL_TEXTURE_2D);
        });
        gl::Stats().textureBytes += static_cast<long long>(ByteCount((width + 1) / 2, (height + 1) / 2));
    }
    gl::Run([filter = use ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR] {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    });
}

void Texture::PrepareHalfSize() const {
    if (name.empty() || handle || hasHalfSize || !halfPixels.empty() || coverageOnly) return;
    pixels.resize(ByteCount(width, height));
    // The sizes that OpenGL gives the next level, each pixel the mean of the four below it.
    const int halfWidth = std::max(1, width / 2), halfHeight = std::max(1, height / 2);
    halfPixels.resize(ByteCount(halfWidth, halfHeight));
    const auto at = [&](int x, int y) {
        return &pixels[ByteCount(width, std::min(y, height - 1)) + size_t(std::min(x, width - 1)) * 4];
    };
    const size_t bands = Workers::Count();
    Workers::ForEach(bands, [&](size_t band) {
        for (int y = int(halfHeight * band / bands); y < int(halfHeight * (band + 1) / bands); ++y) {
            uint8_t* to = &halfPixels[ByteCount(halfWidth, y)];
            for (int x = 0; x < halfWidth; ++x, to += 4) {
                const uint8_t* corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                            at(2 * x + 1, 2 * y + 1)};
                for (int channel = 0; channel < 4; ++channel) {
                    int sum = 2;
                    for (const uint8_t* corner : corners) sum += corner[channel];
                    to[channel] = uint8_t(sum / 4);
                }
            }
        }
    });
}

void Texture::Upload() const {
    if (!gl::Context()) Fail("a texture cannot be drawn without a display");
    context = gl::Context();
    gl::NoteLasting();
    opaque = !coverageOnly && !halfFloats && AllOpaque(pixels);
    pixels.resize(size_t(width) * height * BytesPerPixel());
    handle = gl::NewTextureName();
    BindAndSetSampling();
    const bool withHalfSize = !halfPixels.empty();
    // The pixels go with the call, which may run on the render thread after this returns.
    gl::Run([width = width, height = height, coverage = coverageOnly, floats = halfFloats, whole = std::move(pixels),
             half = std::move(halfPixels)] {
        if (floats) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_HALF_FLOAT, whole.data());
        } else if (coverage) {
            // White with the coverage as its alpha, premultiplied: the one channel in all four.
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, whole.data());
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, whole.data());
        }
        if (half.empty()) return;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
        glTexImage2D(GL_TEXTURE_2D, 1, GL_RGBA, std::max(1, width / 2), std::max(1, height / 2), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, half.data());
    });
    pixels = std::vector<uint8_t>();
    gl::Stats().liveTextures += 1;
    gl::Stats().textureBytes += static_cast<long long>(Bytes());
    if (!withHalfSize) return;
    halfPixels = std::vector<uint8_t>();
    hasHalfSize = true;
    gl::Stats().textureBytes += static_cast<long long>(ByteCount((width + 1) / 2, (height + 1) / 2));
}

}  // namespace reef
