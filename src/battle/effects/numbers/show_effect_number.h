#pragma once

#include "engine/scene/component.h"

namespace reef {

class Animator;

/// The sparkle beside a number, which amounts from `Game::chipMultipleColorLimit` up switch on. It does nothing unless
/// `Game::chipMultipleColorOpen` is set.
class ShowEffectNumber final : public Component {
public:
    static void Describe(Members<ShowEffectNumber>& m);

    void SetEffect(int64_t num);
    /// Plays the state "big".
    void ShowBigEffect();
    void UpdateSortNode();

    float scale = 1;
    std::vector<ObjectRef> effectGos;
    Ref<Animator> ani;

private:
    void OnWake() override;
};

}  // namespace reef
