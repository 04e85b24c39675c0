#pragma once

#include "engine/scene/component.h"

namespace reef {

class ShowEffectNumber;
class Text;

// A label that counts keeps its leading digits moving and shows zeros behind them.
inline constexpr int kMovingDigits = 4;
/// The unit in which a count to `target` moves.
int64_t TailUnit(int64_t target, int movingDigits = kMovingDigits);
/// The amount at `share` (clamped to 0 to 1) of the way, cut to a multiple of `tail`.
int64_t CountedValue(int64_t from, int64_t to, float share, int64_t tail = 1);
/// Shows an amount with separators, and lets `judged` choose the font and switch the decoration, if there is one.
void ShowGain(Ref<Text> text, Ref<ShowEffectNumber> decoration, int64_t shown, int64_t judged);
/// Multiplies the scale by `factor` and takes it back over `seconds`.
void JumpInSize(SceneObject& object, float factor, float seconds, float riseSeconds = 0);

/// What the three plain counting labels share.
class CountingLabel : public Component {
public:
    static void Describe(Members<CountingLabel>& m);

    Ref<Text> text;
    int64_t preGain = 0, gain = 0;
    float rollTime = 2, timer = 0;
    bool isRollingEndFlash = false, RollingStart = false, RollingEnd = false;

private:
    void Update() override;
};

/// Counts from `preGain` to `gain`, anew after each Init.
class GameEffectRollingNumber final : public CountingLabel {
public:
    static void Describe(Members<GameEffectRollingNumber>& m);

    void Init(int64_t goldNum, float seconds, bool flash) { Init(0, goldNum, seconds, flash); }
    void Init(int64_t from, int64_t goldNum, float seconds, bool flash);
};

/// Counts from its creation, for longer the larger the amount is.
class GameEffectRollingNumberChangeTime final : public CountingLabel {
public:
    static void Describe(Members<GameEffectRollingNumberChangeTime>& m);

    GameEffectRollingNumberChangeTime() { RollingStart = true; }
    void Init(int goldNum, int minGold, int maxGold, float minTime, float maxTime, bool flash);
};

/// Counts once, after Init.
class GameEffectRollingNumberPushPushMultiple final : public CountingLabel {
public:
    static void Describe(Members<GameEffectRollingNumberPushPushMultiple>& m);

    void Init(int goldNum);

    std::vector<int> multipleList{0, 50, 100, 200, 400, 600};
};

/// Counts through stages, with a flash after each.
class GameEffectRollingNumberSection final : public Component {
public:
    static void Describe(Members<GameEffectRollingNumberSection>& m);

    void Init(const std::vector<int>& stageGains, const std::vector<float>& stageTimes, int stage);
    void StartRolling() { startRotate = true; }

    Ref<Text> text;
    std::vector<int> gains;
    std::vector<float> floatNumberTimes;
    int seatId = 0, step = 0, stepCounter = 0, gain = 0, preGain = 0;
    int64_t tailLenth = 10000;
    float timer = 0, floatNumberTime = 0, textFlashTime = 0.8f;
    bool startRotate = false;

private:
    void OnStart() override;
    void Update() override;
    void EndStage();
};

/// The count over the dragon plate's carrier ball (the template "rollingNumber"). At its end it pays the own seat.
class GameEffectCarrierBallFloatNumber final : public Component {
public:
    static void Describe(Members<GameEffectCarrierBallFloatNumber>& m);

    Ref<Text> text;
    Ref<ShowEffectNumber> showEffectNumber;
    int seatId = 0;
    int64_t gain = 0, tailLenth = 10000;
    float timer = 0, floatNumberTime = 2.5f;
    bool ending = false;

private:
    void OnStart() override;
    void Update() override;
};

}  // namespace reef
