#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

/// The frame-rate meter on the global object. Its figures are refreshed every thirtieth frame.
class FPS final : public Component {
public:
    /// Frames a second over the last second, and over the last half minute.
    static inline float fps1 = 0, fps2 = 0;

    /// Both figures, as "39.8/40.0".
    std::string fps;

private:
    /// The durations of the latest frames, which add up to about `seconds`.
    struct Window {
        float seconds;
        std::vector<float> frames;
        float times = 0;

        void Add(float duration);
        float Rate() const;
    };

    void Update() override;

    Window shortWindow{1};
    Window longWindow{30};
};

}  // namespace reef
