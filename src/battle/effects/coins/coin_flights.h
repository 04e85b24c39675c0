#pragma once

#include "engine/scene/component.h"

namespace reef {

class CoinFlock;
class Text;

/// Rows of coins that hop over a caught fish and then fly to the winner. No flight changes the wallet.
class CoinFlight : public Component {
public:
    static constexpr float COIN_SIZE = 56;

    static void Describe(Members<CoinFlight>& m);
    static int GetGoldFlyCount(float fishValue);

    void GoldTextFlashHigh(float multiple);
    void GoldTextFlashLow(float multiple);

    /// Where its coins fly, with those of the flights beside it; found or made at the launch.
    Ref<CoinFlock> coin;
    /// Optional: the amount, and something that is shown where the fish was.
    Ref<Text> gold_text;
    ObjectRef sparkle;

    Vec2 ptFrom{0}, ptTo{0};
    int fishType = 0, fishValue = 0, seatId = 0, weaponId = 0;
    int64_t gold = 0;
    float goldDelayTime = 1, speed = 600;
    /// Otherwise the coins fly to the boss score panel.
    bool isRecovery = false;

protected:
    enum class Rows { KeptOnScreen, Free };

    /// Starts the whole effect. The label shows `amount` when there is any gold.
    void Launch(Rows rows, int64_t amount);

private:
    void ShowLabel(Vec2 at, int64_t amount);
};

/// The flight of a paid catch.
class GameEffectGoldFly final : public CoinFlight {
public:
    static void Describe(Members<GameEffectGoldFly>& m);

    void Init() { Launch(Rows::KeptOnScreen, GetGoldFishBasicScore()); }
    /// What the fish's lowest tier pays with this weapon (0 is the player's own), or else `gold`.
    int64_t GetGoldFishBasicScore() const;

    int basicScoreConfig = 0, evtId = 0;
};

/// A flight for show, labelled with what such a fish is worth to the seat.
class GameEffectGoldFlyFake : public CoinFlight {
public:
    static void Describe(Members<GameEffectGoldFlyFake>& m);

    virtual void Init();
    void InitGoldNumber();

    int fishScore = 0;
    /// Tells the boss's round-gain panel of the amount.
    bool isRoundGain = false;

protected:
    void Report() const;
};

/// A slower flight for show, without a label.
class GameEffectGoldFlyFakeNoNumber final : public GameEffectGoldFlyFake {
public:
    GameEffectGoldFlyFakeNoNumber() { speed = 300; }

    void Init() override;
};

}  // namespace reef
