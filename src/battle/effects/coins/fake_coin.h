#pragma once

#include "engine/base/math.h"

/// Scatters coin flights that pay nothing over the sea, for the weapons that strike all of it. Points are UI units.
namespace reef::GameEffectFakeCoin {

/// A flight from each small fish near the points of a grid.
void PlayFishPos(int seatId, float radius, float interval, bool isRecovery, bool isRoundGain);
void PlayFishPos(int seatId, Vec2 centerPos, float radius, float interval, bool isRecovery, bool isRoundGain);
void PlayFishPosNoNumber(int seatId, float radius, float interval, bool isRecovery, bool isRoundGain);

/// One flight from somewhere in a box; the "ring" is a square.
void PlayRandomPosSingle(int seatId, Vec2 randomPos, float radiusX, float radiusY, bool isRecovery, bool isRoundGain);
void PlayRandomPosRingSingle(int seatId, Vec2 randomPos, float radius, bool isRecovery, bool isRoundGain);

/// A flight from each corner of `row` by `cow` cells over the screen, moved by up to `random`.
void PlayAveragePos(int seatId, int row, int cow, float random, bool isRecovery, bool isRoundGain);
void PlayAveragePosNoNumber(int seatId, int row, int cow, float random, bool isRecovery, bool isRoundGain);

/// For kind 0, FakeFishInfo chooses.
void PlayCoinEffect(int seatId, int fishResId, Vec2 pos, bool isRecovery, bool isRoundGain);
void PlayCoinEffectNoNumber(int seatId, int fishResId, Vec2 pos, bool isRecovery, bool isRoundGain);

/// A random kind of fish, mostly a small one.
int FakeFishInfo();

}  // namespace reef::GameEffectFakeCoin
