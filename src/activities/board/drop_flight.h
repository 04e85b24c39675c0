#pragma once

#include <optional>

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

/// A caught fish's items on their way to a button, one after another; the wallet is given them as the last lands.
class DropFlock : public Component {
public:
    static void Describe(Members<DropFlock>& m);

    ObjectRef itemGo;  ///< what each of them is a copy of

protected:
    /// So many, credited by `creditId`, from the fish, or from the middle once it is gone, to just left of `target`.
    void Aim(int fish, ObjectRef target, int count, int creditId);
    /// Sends them off; each calls `landed` as it comes down.
    void Fly(const DropFlight& flight, Callback<void()> landed);
    /// The credit is given, and the last may still be on its way.
    virtual void OnCredited() {}

    int itemCount = 6;
    int fishId = 0;
    Vec2 destPos{0}, fishPos{0};
    /// Where they start when not where the fish was; the flight is timed from the fish all the same.
    std::optional<Vec2> startPos;

private:
    void OnEffectFinished();

    int evtId = 0;
};

}  // namespace reef
