/*
 * Loads the sprites of a frame animation on the first request for a name and hands later requests
 * the same shared list. The interval is not cached, so each caller gets its own.
 */
#include "core/actions/frame_manager.h"

#include <algorithm>
#include <map>
#include <numeric>

#include <fmt/format.h>

#include "core/assets/asset.h"

namespace reef::FrameManager {

AnimationParam GetParam(std::string_view name, std::string_view atlasName, std::string_view prefix,
                        const std::vector<int>& frameIds, float interval) {
    static std::map<std::string, std::shared_ptr<const std::vector<SpritePtr>>> frameMap;
    auto& frames = frameMap[std::string(name)];
    // A null entry means not loaded yet. If loading throws, the entry stays null and the next
    // request tries again.
    if (!frames) {
        std::vector<SpritePtr> sprites;
        for (const int id : frameIds)
            sprites.push_back(Asset::LoadSprite(atlasName, fmt::format("{}{:02}", prefix, id)));
        frames = std::make_shared<const std::vector<SpritePtr>>(std::move(sprites));
    }
    return {frames, interval};
}

AnimationParam GetParam(std::string_view name, std::string_view atlasName, std::string_view prefix, int frameCount,
                        float interval) {
    // A negative count is treated as 0 and gives no ids; 3 gives the ids 1, 2 and 3.
    std::vector<int> frameIds(std::max(frameCount, 0));
    std::iota(frameIds.begin(), frameIds.end(), 1);
    return GetParam(name, atlasName, prefix, frameIds, interval);
}

}  // namespace reef::FrameManager
