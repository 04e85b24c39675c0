#pragma once

#include "battle/engine/fish/fish_anchor.h"
#include "battle/engine/paths/path.h"
#include "config/fish_type.h"

namespace reef {

class FishAdapter;
struct FishWave;

/// Moves a fish along its path. There is no simulation: the place follows from the server's clock, so every client
/// shows the same sea.
class FishController final : public Component {
public:
    static void Describe(Members<FishController>& m);

    void Init(const FishWave& entry);
    void Freeze() { isMoving = false; }
    /// Resumes from where the freeze stopped it. Both are server seconds.
    void Unfreeze(double frozenTime, double unfrozenTime);
    /// The motion that goes with a DieReason; `direction` is the bullet's, in design units.
    void Die(int reason, Vec2 direction);

    /// Where cannons aim, in view units and the table's orientation: the first anchor on the screen, or else the last.
    Vec2 GetAnchor() const;
    /// The aim point some seconds from now.
    Vec2 CalcNextPosition(float seconds) const;

    /// Left empty, this is filled with all that the fish has.
    std::vector<Ref<FishAnchor>> anchors;
    /// At least one edge point lay inside the view when the fish was last placed.
    bool isInScreen = false;

private:
    void OnWake() override;
    void Update() override;
    bool CalcTransform();
    void Turn(float angle);
    void CheckInScreen();
    void StartFrom(double frozenTime);

    Ref<FishAdapter> fishAdapt;
    /// Points in the space of `edgeSpace`; the fish is on the screen while one of them is.
    ObjectRef edgeSpace;
    std::vector<Vec3> edgePoints;
    bool isPerspective = false;

    int fishResId = 0, fishId = 0, fishType = 0;
    FishType::MoveType moveType{};
    Shared<const Path> wave;
    double fishEnterTime = 0;
    int64_t beginMovingTick = 0;
    int64_t beginFastTick = 0;  // since when it has been fleeing, or 0
    Vec2 ptHead{0}, ptTail{0};  // where it is, and where it was a frame ago
    float prevRotation = 0;
    bool isMoving = false;
};

}  // namespace reef
