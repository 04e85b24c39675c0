#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/scene/component.h"

/// The die and the roulette that the free-coin games and their themed copies turn to the server's result.
namespace reef::FreeCoinGames {

/// The die's rotation, as Euler degrees, that shows a face on top; any other value shows face 1.
Vec3 DieAngles(int face);
/// The face that a rotation of the die turns upwards.
int FaceUp(Quat rotation);
/// The same, for a rotation given as Euler degrees.
int FaceUpAt(Vec3 degrees);

/// The roulette's segment that pays a multiple. Multiples with two segments take one by `pick` (0 or 1); an unknown
/// multiple stops on segment 1.
int GetIndex(int multiple, int pick);
/// What each of the sixteen segments pays, clockwise from the pointer at rest.
const std::array<int, 16>& SegmentMultiples();

}  // namespace reef::FreeCoinGames

namespace reef {

/// The die: a cube drawn with its faces, rolled onto the face that it is given.
class DiceController final : public Component {
public:
    static void Describe(Members<DiceController>& m);

    void SetAngel(int face);
    /// For the roll: the shadow shrinks as the die settles.
    void ShadowScaleFlash();

private:
    void OnStart() override;
    void Update() override;

    ObjectRef diceGo, shadow;
    Quat target{1, 0, 0, 0};
    float rolled = -1;  ///< seconds into the roll, or below 0 when it is not rolling
};

/// The sixteen-segment wheel with its pointer, spun to a segment.
class RouletteController : public Component {
public:
    static void Describe(Members<RouletteController>& m);

    void OnStartRotate(int index);

private:
    void OnStart() override;
    void Update() override;
    void BeginSpin();
    void Finish();
    void TurnNeedle(float travelled);

    ObjectRef startBtn, turntableTran, needleTran;
    float angleInterval = 22.5f;
    bool isStart = false;
    float rotateTime = 8;
    float timer = 0;
    int TurnNum = 3;
    Vec3 destAngle{0};
    int needleCounter = 0;
    float preNeedleAngle = 0;
    ObjectRef bottomPanelGo, finishEffect, startEffect, BtnEffectGo, BtnNormalGo;
};

/// The season's roulette: the same wheel in the season's art.
class WarcraftRouletteController final : public RouletteController {
public:
    static void Describe(Members<WarcraftRouletteController>& m) { m.Base<RouletteController>(); }
};

}  // namespace reef
