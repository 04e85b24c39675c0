#pragma once

#include "battle/hud/weapons/special_weapon.h"

namespace reef {

class Animator;
class FishView1409;
class ShowEffectNumber;
class Text;

/// The palm strike: two to five palms come down on the sea while a panel counts up, a step for each, to a gain that
/// the server has named beforehand. Only the last palm kills.
class GameEffectRuLaiShenZhang final : public SpecialWeapon {
public:
    static constexpr int kMostRounds = 5;

    static void Describe(Members<GameEffectRuLaiShenZhang>& m);

    /// What the panel shows after `step` of the rounds.
    static int64_t GainAfterStep(int64_t total, int rounds, int step);

    /// `creditId` is the own seat's pending credit of the gain. Rounds are held to 1 to 5.
    void Init(int seat, int bossFishId, int rounds, int64_t total, int creditId);
    void StartNumberRolling();

private:
    void Update() override;
    void OnSeatLeft() override {}

    void InitEffect(Ref<FishView1409> fishView);
    void InitTitlePanel();
    void PlayFirstPalms();
    void PlayPalm(int number);
    void ChargePalm(int number, float delay);
    void ScatterCoins(float radius, float interval) const;
    void FireAfter(float seconds);
    void OnEventRuLaiShenZhangFire(const Args& args);
    void EndEffect();

    void ShowNumber(int64_t value);
    void NumberTextRollingEnd();
    void PanelRecovery();

    int fishId = 0, fishResId = 0, round = 0;
    ObjectRef fishObj, handPrefab, gainTextMask;
    Ref<Animator> effectAnimator;
    Ref<Text> gainText;
    Ref<ShowEffectNumber> showEffectNumber;
    bool isRolling = false;
    int rollingStep = 0;
    float timer = 0;
};

}  // namespace reef
