#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace reef {

/// A picture to draw with. It reaches the graphics card when it is first drawn, so everything else works without a
/// display; its pixels then leave main memory. Texture coordinates run from (0, 0) at the bottom left to (1, 1).
class Texture {
public:
    static constexpr const char* kAssetKind = "texture";

    /// The packed picture of that name, such as "textures/sea", or null. It stays loaded until ReleaseUnused. An atlas
    /// page comes at half size where the screen is small enough (ReadsHalfPages), its regions the same.
    static std::shared_ptr<Texture> Find(std::string_view name);
    /// Whether the screen, at its size now, shows so few pixels that atlas pages are read at half size.
    static bool ReadsHalfPages();
    /// Reads the loaded atlas pages again at the size that the screen now wants, where it has changed; their sprites
    /// keep their regions. The screen calls it when its size changes.
    static void FitPagesToScreen();
    static void ReleaseUnused();
    /// Uploads every packed picture that is loaded and returns their number, so that what a moment happens to show
    /// does not change the memory that the pictures take.
    static size_t UploadLoaded();
    static std::shared_ptr<Texture> FromBitmap(const Bitmap& bitmap);
    /// From a downloaded image file; throws when it is not one.
    static std::shared_ptr<Texture> Decode(std::string_view file);
    /// A packed page's picture as it was drawn, without premultiplied colours. Throws when the file is damaged.
    static Bitmap UnpackPage(std::string_view file, std::string_view fileName);
    /// Transparent, to be filled with Update.
    static std::shared_ptr<Texture> Blank(int width, int height);
    /// Transparent, to be filled with UpdateCoverage alone. It keeps one byte a pixel, a quarter of a picture's.
    static std::shared_ptr<Texture> BlankCoverage(int width, int height);
    static const std::shared_ptr<Texture>& White();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    /// What it takes on the graphics card once uploaded: four bytes a pixel, and a quarter more with its half-size
    /// copy.
    size_t Bytes() const;
    /// Pixels to a UI unit.
    float Scale() const { return scale; }

    /// The texture coordinates of a block of pixels whose top left is at (x, y), counted from the top left; on a half
    /// page, pixels of the page at its full size.
    Rect Region(int x, int y, int blockWidth, int blockHeight) const;

    /// Replaces the block of pixels whose top left is at (x, y). Throws when it does not fit, or for a coverage
    /// texture.
    void Update(int x, int y, const Bitmap& block);

    /// The same with one byte a pixel, the top row first: white with that alpha.
    void UpdateCoverage(int x, int y, int blockWidth, int blockHeight, std::span<const uint8_t> coverage);

    /// Whether the picture tiles outside 0 to 1; by default its edge is stretched.
    void SetRepeating(bool repeat);
    bool IsRepeating() const { return repeating; }

    /// The OpenGL name; uploads the picture when that is still to do. Needs a display.
    unsigned Handle() const;
    /// For the bound texture: lets what is drawn much smaller than its art read a half-size copy, made on first need.
    /// Only packed pictures have one, and a half page none, since its padding would not keep its sprites apart.
    void UseHalfSize(bool use) const;
    /// Whether the last UseHalfSize, or the last binding for drawing, left it reading its half-size copy.
    bool UsesHalfSize() const { return usesHalfSize; }
    /// Whether UseHalfSize does anything.
    bool HasHalfSize() const { return !name.empty() && !halfPage; }
    /// Before the upload, makes the half-size copy from the pixels, so that the upload takes both: the driver is far
    /// slower at making it. Afterwards it does nothing.
    void PrepareHalfSize() const;
    /// Known once uploaded: no pixel lets anything through, so drawing it needs no blending.
    bool IsOpaque() const { return opaque; }

    /// Unique to this texture and what it holds: a new one whenever its pixels or its sampling change, so that a
    /// frame that reads it is known to read the same as before.
    uint64_t Stamp() const { return stamp; }
    /// Its pixels have changed, drawn into outside a frame.
    void Touch() const;

protected:
    Texture(int width, int height);
    /// Keeps four half floats a pixel, so that what is drawn into it is neither clamped to 1 nor cut to 8 bits.
    void StoreHalfFloats() { halfFloats = true; }
    bool StoresHalfFloats() const { return halfFloats; }

private:
    size_t BytesPerPixel() const { return coverageOnly ? 1 : halfFloats ? 8 : 4; }
    static std::shared_ptr<Texture> Load(std::string_view name);
    static std::shared_ptr<Texture> Read(std::string_view name, bool halfPage);
    void ReadAgain(bool half);
    void Store(int x, int y, int blockWidth, int blockHeight, std::span<const uint8_t> block);
    void Upload() const;
    void BindAndSetSampling() const;

    std::string name;
    int width, height;
    float scale = 1;
    bool repeating = false, coverageOnly = false, halfPage = false, halfFloats = false;
    mutable bool opaque = false, hasHalfSize = false, usesHalfSize = false;
    /// Until the upload: premultiplied, the bottom row first; for coverage, one alpha a pixel.
    mutable std::vector<uint8_t> pixels;
    /// From PrepareHalfSize until the upload.
    mutable std::vector<uint8_t> halfPixels;
    mutable unsigned handle = 0;
    mutable int context = 0;
    mutable uint64_t stamp;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace reef
