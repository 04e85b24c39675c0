#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

namespace reef {

class Animator;
class Sprite;
class Image;
class Material;
class Text;

/// A hit gauge of the pinball: a liquid that rises in its tube as reward pins are hit, with a tick for each hit. Six
/// kinds share this, told apart by their `Kind`: gauges A, B and C of the Pro board and their copies on the unlock
/// panel.
class BallinkoGauge : public Component {
public:
    /// Where the fill's mask ends for each count of hits, and what happens once it is shown.
    struct Kind {
        enum class LastStep { None, EffectUntilFull, HideTicksWhenFull };

        std::array<std::optional<float>, 9> ends;  ///< by count; a count without an end is drawn at 1
        LastStep lastStep = LastStep::None;
        int* maxHits = nullptr;  ///< the model's maximum, where the last step needs it
        bool materialAtStart = false;
    };

    static void Describe(Members<BallinkoGauge>& m);

    /// Draws `count` hits, moving the fill over `duration` seconds. The gauge keeps no count of its own.
    void ShowPro(int count, float duration);
    /// The mask's offset for that many hits.
    float GetEndValue(int count) const;

    Ref<Image> mesh;
    Material* material = nullptr;
    std::vector<Ref<Image>> proTips;
    ObjectRef eff;

protected:
    explicit BallinkoGauge(const Kind& kind) : kind(kind) {}

private:
    void OnStart() override;
    void TakeMaterial();

    const Kind& kind;
};

/// A prize's icon: gold and diamonds have big ones of their own, other items the item table's. Null for an item that
/// the table lacks.
std::shared_ptr<const Sprite> BallinkoRewardIcon(int itemId);

/// A launch slot at the top of a board. A board holds its buttons in launch-slot order.
class BallinkoButton final : public Component {
public:
    static void Describe(Members<BallinkoButton>& m);

    /// The slot is not the one chosen: it shows its number.
    void PlayEffectShowNum();
    /// The slot that the ball leaves from.
    void PlayEffectSelect();
    void SetDefault();

    Ref<Animator> ani;
    Ref<Text> textIdx;
    int idx = 0;
};

/// The Pro board's centre: gauge A's effects on layer 0, gauge B's on layer 1, gauge C's and the big prize's on 2.
class BallinkoProCenter final : public Component {
public:
    static void Describe(Members<BallinkoProCenter>& m);

    /// Plays the state from its start, with the layer's sound when `isNeedEffect` is set.
    void PlayBallEffect(std::string_view effectName, int layer, bool isNeedEffect);

    Ref<Animator> animator;
};

}  // namespace reef
