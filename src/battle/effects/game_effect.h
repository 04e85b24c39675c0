#pragma once

#include <array>

#include "engine/scene/component.h"

namespace reef {

class FishView;

/// The codes of a fish's `moneyEffect` list.
namespace GoldEffect {
inline constexpr int NUMBER = 0, GOLD_FLY = 1, GOLD_FLY_BIG = 2, GOLD_SCROLL = 3, GOLD_TURNTABLE = 4, FLOAT_SCROLL = 5,
                     FLOAT_TURNTABLE = 6, BIGWIN = 7;
}

/// The catalogue of the battle's passing sights. An entry loads a template of the bundle "effect" as a child, fills in
/// its component and leaves it to run; one whose template is missing shows nothing. Positions are UI units.
///
/// For the own seat a money entry with `isPropertyChange` books the gold as a pending credit of the wallet, and
/// `boxId` is claimed when the effect ends. Without `isRecovery` coins fly to the boss score panel, not the cannon.
class GameEffect final : public Component {
public:
    static inline Ref<GameEffect> inst;

    static void Describe(Members<GameEffect>& m);

    // Money.
    void GoldFly(int seatId, int fishResId, Vec2 fishPos, int64_t gold, int weaponId, bool isPropertyChange,
                 bool isRecovery, int boxId);
    void GoldPie(int seatId, Vec2 fishPos, int64_t gold, bool isPropertyChange, bool isRecovery, int boxId);
    void GoldPieNodelay(int seatId, Vec2 fishPos, int64_t gold, bool isPropertyChange, bool isRecovery, int boxId);
    void GoldScroll(int seatId, Vec2 fishPos, int fishId, int fishResId, int64_t gold, bool isPropertyChange,
                    bool isRecovery, int boxId);
    void GoldTurntable(int seatId, int fishId, int fishResId, int64_t gold, int weaponId, bool isPropertyChange,
                       bool isRecovery, Vec2 fishPos, int boxId);
    // The two floating shows always credit the own seat.
    void FloatScroll(int seatId, int fishId, int fishResId, Vec2 fishPos, int64_t gold, int boxId);
    void FloatTurntable(int seatId, int fishId, int fishResId, Vec2 fishPos, int64_t gold, int boxId);
    void GoldNum(int seatId, Vec2 fishPos, int64_t gold);
    /// `evtId` is a credit that the caller has booked.
    void BigWin(int64_t gain, int evtId, int boxId);
    // Coins that pay nothing. With `isRoundGain` they are reported to the boss's round-gain panel.
    void GoldFlyFake(int seatId, int fishResId, Vec2 fishPos, bool isRecovery, bool isRoundGain);
    void GoldFlyFakeNoNumber(int seatId, int fishResId, Vec2 fishPos, bool isRecovery, bool isRoundGain);

    // Items and skills. A seat outside 1 to 4 throws.
    void Summon(Vec2 fromPos, Vec2 destPos);
    void PearlFly(Vec2 fishPos, Vec2 targetPos, Callback<void()> finish, int64_t flyCount);
    /// The flight, or null when its template is missing.
    ObjectRef CompetitionFly(Vec2 fishPos, Vec2 targetPos, int itemId, int64_t flyCount);
    void FreezeEffect();
    void UnFreezeEffect();
    // Lock and fury share one mark a seat.
    void LockEffect(int seatId);
    void UnLockEffect(int seatId);
    void FuryEffect(int seatId);
    void UnFuryEffect(int seatId);
    void BeastLoseHp(Vec2 fishPos, int64_t loseHp, int64_t userId);
    void BossComing();

    // Bursts; `size` is a scale factor.
    void Star_Particle_Small(Vec2 fishPos, float size);
    void Star_Particle_Big(Vec2 fishPos, float size);
    void Smoke_Particle(Vec2 fishPos, float size);
    void Firework_Particle(Vec2 fishPos, float size);
    void Explode_Flash(Vec2 fishPos, float size);
    void Gold_Explode(Vec2 fishPos, float size);
    void Firework_Blue(Vec2 fishPos, float size);
    void Firework_Yellow(Vec2 fishPos, float size);
    /// The gold burst of a big fish, from each of its `nodes`.
    void GoldBigExplode(Ref<FishView> fishView, float delayTime);
    void GoldEruptionFall();

    // These move the world, "Root3D". The fixed shakes do nothing while a customised one runs.
    void ScreenShake_1();
    void ScreenShake_2();
    void ScreenShake_3();
    /// `strength` is in view units. Less than 16/30 of a second does nothing.
    void ScreenShakeCustomize(float time, float strength);
    void CameraScaleEffect();

    // The ways in which a fish dies.
    void DieEffectStopAnim(Ref<FishView> view);
    void DieEffectFastAnim(Ref<FishView> view);
    void DieEffectCatchAnim(Ref<FishView> view);
    void DieEffectZoomOutFade(Ref<FishView> view);
    void DieEffectRandRotate(Ref<FishView> view);
    void DieEffectZoomIn1(Ref<FishView> view);
    void DieEffectZoomIn2(Ref<FishView> view);
    void DieEffectShake(Ref<FishView> view);
    void DieEffectFadeout1(Ref<FishView> view);
    void DieEffectFadeout2(Ref<FishView> view);
    void DieEffectRotateFade(Ref<FishView> view);
    void DieEffectRotateFade2(Ref<FishView> view);

    /// The host of a special weapon's effect: a new child that fills this object. The caller initialises it.
    template <class T>
    Ref<T> AddEffect(std::string_view name) {
        return AddHost(name)->AddComponent<T>();
    }

    /// The latest turntable; a scroll goes beneath it.
    ObjectRef goTurntable;
    std::vector<ObjectRef> freezeGo;
    std::array<ObjectRef, 4> LockGo;
    bool isCustomizeShake = false;
    /// Added to the target of pearl and competition flights.
    Vec2 targetOffset{-50, -10};

private:
    void OnWake() override;

    ObjectRef AddHost(std::string_view name);
    void ReplaceMark(int seatId, std::string_view templateName);
};

}  // namespace reef
