#pragma once

#include "engine/resources/modules.h"

namespace reef {

/// Loads scenes by location.
class SceneManager final : public SingleModule<SceneManager> {
public:
    /// Replaces the scene at the start of the next frame. `onDone` gets false, and the scene stays, when the location
    /// holds none; also when a later request takes this one's place.
    void ChangeMainScene(std::string_view location, Callback<void(bool)> onDone = {},
                         Callback<void(float)> onProgress = {});

    void OnUpdate() override;

private:
    std::string wanted;
    Callback<void(bool)> done;
    Callback<void(float)> progress;
};

}  // namespace reef
