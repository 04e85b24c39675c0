#pragma once

#include <deque>

#include "core/events/listening_component.h"

namespace reef {

class ShowEffectNumber;
class Text;

/// Totals what a boss fight pays, and floats each contribution above the total. It changes no money.
class GameEffectBossPanelRoundGain final : public ListeningComponent {
public:
    static void Describe(Members<GameEffectBossPanelRoundGain>& m);

    /// Counts on from the last total.
    void StartRolling(int64_t total, float rollingTime);
    void StartRollingDelay(int64_t total, float rollingTime, float delayTime);
    /// Type 0 pulses about the present scale, any other about `scale`.
    void SetRollingEndType(int type, Vec2 scale);
    void _NumberTextJump(float time, float scale);
    void _NumberTextJump(float time, float oriScale, float toScale);
    void _NumberTextRollingEnd();

    Ref<Text> text;
    Ref<ShowEffectNumber> showEffectNumber;
    ObjectRef textRoot, backgroundPanel;
    /// What a floating amount is copied from, and where to.
    ObjectRef flashTextGo, root;

    int seatId = 0;
    /// The fish whose skill kills contribute.
    int bossId = 0;
    int64_t gain = 0, preGain = 0, tailLenth = 1;
    float floatNumberTime = 1.5f, scoreTimer = 0, ascendTimer = 0;
    bool isRolling = false, isSetTailZero = false, isAscend = true, isRollingEndScale = true;
    int MaxTailLenth = 6, rollingEndScaleType = 0;
    Vec2 rollingEndScaleVector{0};
    std::deque<int64_t> ascendNumbers;

private:
    void OnEnable() override;
    void Update() override;

    void Aim(int64_t total, float rollingTime);
    void BeginCount();
    void Count();
    void Contribute(int64_t amount);
    void FloatAmount(int64_t amount);
};

}  // namespace reef
