#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace reef {

/// How the items that a caught fish drops for a board activity fly to its button: they swell where the fish was, then
/// follow one another there.
struct DropFlight {
    float speed;  ///< units a second
    float grow;   ///< seconds of swelling before they settle
    static constexpr float kHold = 0.5f, kSettle = 0.2f, kInterval = 0.2f, kFinishAfter = 0.7f;
    /// After `Seconds`, the last may still be on its way for this long.
    static constexpr float kLastLanding = 1;

    float FlyTime(Vec2 from, Vec2 to) const;
    /// When the last of so many has landed, at the latest.
    float Seconds(float flyTime, int count) const {
        return flyTime + static_cast<float>(count) * kInterval + kFinishAfter;
    }
    /// Sends off the copy of `item` that is `index`th in line, under the owner's object, and plays the drop's sound.
    void Launch(Component& owner, const SceneObject& item, int index, Vec2 from, Vec2 to, float flyTime,
                Callback<void()> landed) const;
};

}  // namespace reef
