/*
 * Gathers the sprites listed in an atlas index, or wraps a single texture when there is no index.
 */
#include "engine/resources/sprite_set.h"

#include <fmt/core.h>

#include "engine/render/sprite.h"
#include "engine/resources/content.h"
#include "engine/text/strings.h"

namespace reef {

std::shared_ptr<const SpriteSet> SpriteSet::Find(std::string_view name) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole name is used.
    const std::string_view lastPart = name.substr(name.rfind('/') + 1);
    auto set = std::make_shared<SpriteSet>();
    if (const auto index = Content::Read(fmt::format("{}.atlas", name))) {
        for (const std::string& line : Strings::Tokens(*index, "\n")) {
            // The name ends at the first tab, or is the whole line without one. For "atlas/ui", a
            // line starting with "ok" looks up "ui/ok".
            const std::string sprite = line.substr(0, line.find('\t'));
            set->sprites[sprite] = Sprite::Find(fmt::format("{}/{}", lastPart, sprite));
        }
    } else if (name.starts_with("textures/")) {
        if (auto picture = Sprite::Find(name)) set->sprites.emplace(lastPart, std::move(picture));
    }
    return set->sprites.empty() ? nullptr : set;
}

}  // namespace reef
