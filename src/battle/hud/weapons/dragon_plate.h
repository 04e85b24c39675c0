#pragma once

#include <array>

#include "battle/hud/weapons/special_weapon.h"

namespace reef {

struct GameEffectDragonPlate;

/// The dragon plate: a prize wheel of three rings opens in front of the seat and stops on the slot that the server has
/// chosen. Slots 0 to 3 lie on the outer ring, 4 to 7 on the middle one and 8 to 10 on the inner one.
class GameEffectFishDragonPlate final : public SpecialWeapon {
public:
    static constexpr int kGrandPrize = 10;
    using Scores = std::array<int, kGrandPrize + 1>;

    static void Describe(Members<GameEffectFishDragonPlate>& m);

    /// The turn of each ring that spins, outer first: those before the slot's own stop on their arrows.
    static std::vector<float> GetDestAngle(int slot);

    /// For a slot that the wheel does not have it removes the effect and throws.
    void Init(int seat, Vec2 fishPos, int bossFishId, const Scores& slotValues, int slot, int64_t total);

private:
    void OnSeatLeft() override {}

    void FishDieEffect(Vec2 fishPos);
    void InitPlateUI();
    void StartFlash();
    void StartRotate();
    void OnFinishRotate();
    void FinishEffect();
    void PlayGrandPrize();
    void CountGain();
    void Close();

    int fishId = 0, index = 0;
    Scores scores{};
    std::vector<float> destAngles;
    size_t stepCounter = 0;  // the ring that is spinning
    Ref<GameEffectDragonPlate> plateUI;
};

}  // namespace reef
