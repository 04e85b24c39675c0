#include "engine/render/sprite.h"

#include <charconv>
#include <map>

#include "engine/base/error.h"
#include "engine/render/asset_cache.h"

namespace reef {
namespace {

/// The columns that follow a sprite's name in an atlas index. Lengths are pixels, and y counts from the top.
enum Column {
    kPage,
    kX,
    kY,
    kWidth,
    kHeight,
    kTrimX,
    kTrimY,
    kFullWidth,
    kFullHeight,
    kScale,
    kPivotX,
    kPivotY,
    kBorderLeft,
    kBorderTop,
    kBorderRight,
    kBorderBottom,
    kColumns
};

using Row = std::array<float, kColumns>;
using Index = std::map<std::string, Row, std::less<>>;

AssetCache<SpritePtr> sprites;
AssetCache<std::shared_ptr<const Index>> indexes;

std::string_view TakeUpTo(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

Index ParseIndex(std::string_view text, std::string_view fileName) {
    Index index;
    while (!text.empty()) {
        std::string_view line = TakeUpTo(text, '\n');
        const std::string_view name = TakeUpTo(line, '\t');
        for (float& number : index[std::string(name)]) {
            const std::string_view cell = TakeUpTo(line, '\t');
            if (std::from_chars(cell.begin(), cell.end(), number).ec != std::errc())
                Fail("{} is damaged at sprite \"{}\"", fileName, name);
        }
    }
    return index;
}

std::shared_ptr<const Index> LoadIndex(std::string_view atlas) {
    const std::string fileName = fmt::format("atlas/{}.atlas", atlas);
    const std::optional<std::string> text = Content::Read(fileName);
    return text ? std::make_shared<Index>(ParseIndex(*text, fileName)) : nullptr;
}

SpritePtr Load(std::string_view name) {
    if (name.starts_with("textures/")) return Sprite::FromTexture(Texture::Find(name));
    const size_t slash = name.rfind('/');
    if (slash == name.npos) return nullptr;
    const std::string_view atlas = name.substr(0, slash);
    const auto index = indexes.Get(atlas, LoadIndex);
    if (!index) return nullptr;
    const auto found = index->find(name.substr(slash + 1));
    if (found == index->end()) return nullptr;
    const Row& row = found->second;

    Sprite sprite;
    sprite.name = name;
    sprite.texture = Texture::Find(fmt::format("atlas/{}.{}", atlas, row[kPage]));
    if (!sprite.texture) Fail("the page of sprite \"{}\" is missing", name);
    sprite.uv = sprite.texture->Region(int(row[kX]), int(row[kY]), int(row[kWidth]), int(row[kHeight]));
    const Vec2 full(row[kFullWidth], row[kFullHeight]);
    const Vec2 corner(row[kTrimX], full.y - row[kTrimY] - row[kHeight]);
    sprite.visible = {corner / full, (corner + Vec2(row[kWidth], row[kHeight])) / full};
    sprite.size = full / row[kScale];
    sprite.border = Vec4(row[kBorderLeft], row[kBorderBottom], row[kBorderRight], row[kBorderTop]) / row[kScale];
    sprite.pivot = {row[kPivotX], row[kPivotY]};
    return std::make_shared<Sprite>(std::move(sprite));
}

}  // namespace

SpritePtr Sprite::Find(std::string_view name) { return sprites.Get(name, Load); }

std::optional<AtlasCell> AtlasCell::Find(std::string_view index, std::string_view sprite) {
    const Index rows = ParseIndex(index, "an atlas's index");
    const auto found = rows.find(sprite);
    if (found == rows.end()) return std::nullopt;
    const Row& row = found->second;
    const auto whole = [&](Column column) { return static_cast<int>(row[column]); };
    return AtlasCell{whole(kPage),  whole(kX),     whole(kY),         whole(kWidth),     whole(kHeight),
                     whole(kTrimX), whole(kTrimY), whole(kFullWidth), whole(kFullHeight)};
}

Bitmap AtlasCell::Cut(const Bitmap& page) const {
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > page.width || y + height > page.height || trimX < 0 ||
        trimY < 0 || trimX + width > fullWidth || trimY + height > fullHeight)
        Fail("a sprite of {}x{} at {}, {} does not fit its page or its margins", width, height, x, y);
    Bitmap picture = Bitmap::Filled(fullWidth, fullHeight, Color{0, 0, 0, 0});
    const auto offset = [](const Bitmap& bitmap, int left, int top) {
        return (static_cast<ptrdiff_t>(top) * bitmap.width + left) * 4;
    };
    for (int line = 0; line < height; ++line) {
        std::copy_n(page.rgba.begin() + offset(page, x, y + line), static_cast<ptrdiff_t>(width) * 4,
                    picture.rgba.begin() + offset(picture, trimX, trimY + line));
    }
    return picture;
}

SpritePtr Sprite::FromTexture(TexturePtr texture) {
    if (!texture) return nullptr;
    const Vec2 size = Vec2(texture->Width(), texture->Height()) / texture->Scale();
    return std::make_shared<Sprite>(Sprite{.name = texture->Name(), .texture = texture, .size = size});
}

void Sprite::ReleaseUnused() {
    sprites.ReleaseUnused();
    Texture::ReleaseUnused();
}

}  // namespace reef
