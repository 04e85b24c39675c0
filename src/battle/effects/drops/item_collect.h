#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

/// Carries the icon of a feature that has just been unlocked from the middle of the screen to its button, in about
/// five seconds. The template is "item_collect" of the bundle "ui_effect".
class GameEffectItemCollect final : public Component {
public:
    static void Describe(Members<GameEffectItemCollect>& m);

    /// Loads and plays the flight under `host`, with the icons "ui_unlock_<feature>00" and "ui_unlock_<feature>01".
    static void Unlock(ObjectRef host, std::string_view feature, Vec2 buttonWorldPoint);

    /// Whether an unlock is on the screen: it owns the middle of the screen and the touches until it is gone.
    static bool Showing() { return showing > 0; }

    /// The world point of the screen's centre.
    Vec3 GetBeginPosition() const;
    void Play();

    std::string SrcBundle, SrcPrefab, DstBundle, DstPrefab;
    /// World points.
    Vec2 SrcPoint{0}, DstPoint{0};
    ObjectRef transItem1, transItem2, transLine;

private:
    void OnWake() override { ++showing; }
    void OnDestroy() override { --showing; }
    void OnStart() override;
    void Move();

    static inline int showing = 0;
};

}  // namespace reef
