#pragma once

#include "engine/scene/component.h"

namespace reef {

class CoinFlock;

/// A round heap of twenty coins that hop and fly to the cannon.
class GameEffectGoldPie final : public Component {
public:
    static void Describe(Members<GameEffectGoldPie>& m);

    Ref<CoinFlock> coin;
    /// Optional: shown in the middle of the heap as it appears.
    ObjectRef sparkle;
    Vec2 ptFrom{0}, ptTo{0};
    float goldDelayTime = 1, runDelayTime = 1;
    int evtId = 0;

private:
    void OnStart() override;
};

/// Fifty coins that fly out of `pt` towards the viewer.
class GameEffectGoldExplode final : public Component {
public:
    static void Describe(Members<GameEffectGoldExplode>& m);

    Ref<CoinFlock> coin;
    Vec2 pt{0};

private:
    void OnStart() override;
};

/// Forty coins that well up at `fromPos` and pour to `destPos`. Its template ends it.
class GameEffectGoldEruptionFall final : public Component {
public:
    static void Describe(Members<GameEffectGoldEruptionFall>& m);

    Vec2 fromPos{0}, destPos{0};

private:
    void OnStart() override;
};

}  // namespace reef
