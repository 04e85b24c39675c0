#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace reef {

struct Sprite;

/// All sprites of an atlas, as one asset.
struct SpriteSet {
    /// "atlas/<atlas>", or "textures/<name>" for a set of that one picture. Null when there is none.
    static std::shared_ptr<const SpriteSet> Find(std::string_view name);

    /// By their names within the atlas.
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
};

}  // namespace reef
