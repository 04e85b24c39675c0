#pragma once

#include "engine/scene/component.h"

namespace reef {

class Text;

/// An amount that pops up over a fish and drifts away.
class GameEffectGoldNum final : public Component {
public:
    static void Describe(Members<GameEffectGoldNum>& m);

    Ref<Text> gold_text;
    Vec2 pt{0};
    int seatId = 0;
    int64_t gold = 0;

private:
    void OnStart() override;
};

/// The hit points that a boss has lost.
class GameEffectBeastLoseHp final : public Component {
public:
    static void Describe(Members<GameEffectBeastLoseHp>& m);

    void Play(Vec2 fishPos, int64_t loseHp, int64_t userId);

    Ref<Text> hp;
};

}  // namespace reef
