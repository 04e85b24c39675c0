#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace reef {

/// A card that turns over: `bg` is the part that turns, `fg` its face, shown or hidden while the card stands edge on.
/// One turn at a time: a new one stops the one before, and so does disabling the card.
class FlipCard final : public Component {
public:
    static void Describe(Members<FlipCard>& m);

    void FlipToBack() { Turn(false); }
    void FlipToFront() { Turn(true); }
    /// A whole turn that shows the back half way and ends face up.
    void Circle();
    void Kill();

    ObjectRef bg, fg;
    Tween seq;

    static constexpr float kHalfTurn = 0.5f;

private:
    void OnDisable() override { Kill(); }
    void Turn(bool faceUp);
    Tween TurnTo(Vec3 degrees) const;
    void ShowFace(bool shown) const {
        if (fg) fg->SetActive(shown);
    }
};

}  // namespace reef
