#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace reef {

struct AnimationParam {
    /// In play order; null where a sprite failed to load.
    std::shared_ptr<const std::vector<SpritePtr>> frames;
    /// Seconds a frame.
    float interval = 0;
};

/// The sprites of frame animations, loaded once for each name and kept for the whole run.
namespace FrameManager {

/// The sprites are `prefix` followed by each id in at least two digits. A known name ignores the atlas, prefix and ids.
AnimationParam GetParam(std::string_view name, std::string_view atlasName, std::string_view prefix,
                        const std::vector<int>& frameIds, float interval);
/// With the ids 1 to `frameCount`.
AnimationParam GetParam(std::string_view name, std::string_view atlasName, std::string_view prefix, int frameCount,
                        float interval);

}  // namespace FrameManager
}  // namespace reef
