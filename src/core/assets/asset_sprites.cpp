/*
 * Hands out sprites by name from atlases that are loaded on first use and then cached by path.
 * LoadSprite turns a short atlas name into a path for LoadSpriteEx, which fills the cache and asks
 * the wrapper for the sprite. The cache lasts until ReleaseAllAtlas, which the end of a battle or
 * lobby phase also calls.
 */
#include "core/assets/asset_loading.h"
#include "core/logging.h"
#include "engine/render/sprite.h"
#include "engine/resources/sprite_set.h"
#include "engine/text/strings.h"

namespace reef::Asset {
namespace {

/// A cached atlas.
class AtlasWrapper {
public:
    AtlasWrapper(AssetHandle handle, std::string_view path) : handle(std::move(handle)), atlasName(path) {}

    SpritePtr GetSprite(std::string_view spriteName, bool warning) const {
        const auto set = handle.Object<SpriteSet>();
        if (!set) return nullptr;
        if (const auto sprite = set->sprites.find(spriteName); sprite != set->sprites.end()) return sprite->second;
        if (warning) GameLogger::LogWarning(fmt::format("Not found sprite {} in altas {}", spriteName, atlasName));
        return nullptr;
    }

    void Release() { handle.Release(); }

private:
    AssetHandle handle;
    std::string atlasName;
};

// std::less<> lets find take a string_view without building a std::string.
std::map<std::string, AtlasWrapper, std::less<>> atlasWrappers;

}  // namespace

SpritePtr LoadSprite(std::string_view atlasName, std::string_view spriteName, bool warning) {
    if (!atlasName.starts_with("atlas_")) {
        Log::Error("图集名称不符合规范 : {}", atlasName);
        return nullptr;
    }
    // atlas_common becomes Assets/UI/Atlas/common.png.
    return LoadSpriteEx("Assets/UI/Atlas/" + Strings::Replace(atlasName, "atlas_", "") + ".png", spriteName, warning);
}

SpritePtr LoadSpriteEx(std::string_view atlasPath, std::string_view spriteName, bool warning) {
    auto cached = atlasWrappers.find(atlasPath);
    if (cached == atlasWrappers.end()) {
        const AssetHandle handle = Resources::LoadSync<SpriteSet>(atlasPath);
        // A failed load is not cached, so the next request for this atlas tries again and logs
        // again.
        if (!Check(handle, "加载图集资源失败 : ", atlasPath)) return nullptr;
        cached = atlasWrappers.emplace(atlasPath, AtlasWrapper(handle, atlasPath)).first;
    }
    return cached->second.GetSprite(spriteName, warning);
}

void ReleaseAllAtlas() {
    // The wrappers go along with their handles, so the next request loads the atlas afresh.
    for (auto& [path, atlas] : atlasWrappers) atlas.Release();
    atlasWrappers.clear();
}

REEF_EXPOSE(Asset, s) {
    s.Function("LoadSprite", &LoadSprite);
    s.Function("LoadSpriteEx", &LoadSpriteEx);
    s.Function("ReleaseAllAtlas", &ReleaseAllAtlas);
}

}  // namespace reef::Asset
