#include "engine/render/sprite.h"

#include <charconv>
#include <map>

#include "engine/base/error.h"
#include "engine/resources/content.h"

namespace reef {
namespace {

/// The columns that follow a sprite's name in an atlas index. Lengths are pixels, and y counts from the top.
enum Column { kPage, kX, kY, kWidth, kHeight, kTrimX, kTrimY, kFullWidth, kFullHeight, kScale, kPivotX, kPivotY,
              kBorderLeft, kBorderTop, kBorderRight, kBorderBottom, kColumns };

using Row = std::array<float, kColumns>;
using Index = std::map<std::string, Row, std::less<>>;

std::map<std::string, SpritePtr, std::less<>> sprites;
std::map<std::string, Index, std::less<>> indexes;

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

const Row* FindRow(std::string_view atlas, std::string_view sprite) {
    auto index = indexes.find(atlas);
    if (index == indexes.end()) {
        const std::string fileName = fmt::format("atlas/{}.atlas", atlas);
        if (!Content::Exists(fileName)) return nullptr;
        index = indexes.emplace(atlas, ParseIndex(Content::Read(fileName), fileName)).first;
    }
    const auto row = index->second.find(sprite);
    return row == index->second.end() ? nullptr : &row->second;
}

SpritePtr LoadFromAtlas(std::string_view name) {
    const size_t slash = name.rfind('/');
    if (slash == name.npos) return nullptr;
    const std::string_view atlas = name.substr(0, slash);
    const Row* found = FindRow(atlas, name.substr(slash + 1));
    if (!found) return nullptr;
    const Row& row = *found;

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

SpritePtr Sprite::Find(std::string_view name) {
    if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
    SpritePtr sprite = name.starts_with("textures/") ? FromTexture(Texture::Find(name)) : LoadFromAtlas(name);
    if (sprite) sprites.emplace(name, sprite);
    return sprite;
}

SpritePtr Sprite::FromTexture(TexturePtr texture) {
    if (!texture) return nullptr;
    const Vec2 size = Vec2(texture->Width(), texture->Height()) / texture->Scale();
    return std::make_shared<Sprite>(Sprite{.name = texture->Name(), .texture = texture, .size = size});
}

void Sprite::ReleaseUnused() {
    std::erase_if(sprites, [](const auto& entry) { return entry.second.use_count() == 1; });
    indexes.clear();
    Texture::ReleaseUnused();
}

}  // namespace reef
