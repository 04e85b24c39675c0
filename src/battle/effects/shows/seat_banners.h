#pragma once

#include "core/events/listening_component.h"

namespace reef {

class Animator;
class ShowEffectNumber;
class Text;

/// Where a seat's shows stand: off its muzzle, towards the middle of the table.
Vec2 BannerPosition(int seatId, Vec2 firePosition);
/// The worth that `gold` pays for at a multiple, to hold against a fish's tiers.
int64_t WorthOf(int64_t gold, int weaponMultiple);

/// A fish's name and its gold over the winner's cannon. It goes when that player leaves.
class SeatBanner : public ListeningComponent {
public:
    static void Describe(Members<SeatBanner>& m);

    Ref<Text> numberText, nameText;
    /// The seat's fire position.
    Vec2 pt{0};
    int seatId = 0, fishId = 0, fishResId = 0, fishType = 0;
    int64_t gold = 0;

protected:
    void OnEnable() override;
    void OnStart() override;
};

class GameEffectGoldScroll final : public SeatBanner {
    void OnStart() override;
};

/// A wheel that climbs through the tiers that the catch has reached, and then commits its credit.
class GameEffectTurntable final : public SeatBanner {
public:
    static void Describe(Members<GameEffectTurntable>& m);

    Ref<Animator> ani;
    Ref<ShowEffectNumber> showEffectNumber;
    /// The fish's tiers, ascending.
    std::vector<int> scoresConfig;
    /// Weapon 0 is the player's own.
    int evtId = 0, weaponId = 0;
    float floatNumberTime = 1.85f;

private:
    void OnStart() override;
    void Update() override;

    void InitData();
    void ShowSingle();
    void ShowClimbing();

    std::vector<int64_t> scores;
    int multiple = 0;  ///< how many tiers were reached
    int weaponMultiple = 1;
    size_t step = 0;
    int64_t tailLenth = 1;
    float timer = 0;
    bool isRolling = false;
};

}  // namespace reef
