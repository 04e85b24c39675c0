#pragma once

#include <optional>

#include "battle/engine/fish/fish_anchor.h"
#include "engine/render/view.h"
#include "ui/rewards/gift_item.h"

namespace reef {

class FishCollider;
class FishController;
class FishView;
struct FishWave;

/// A fish as the battle world knows it. The tests fail for one that is dead or off the screen.
class FishNode final : public Component {
public:
    static void Describe(Members<FishNode>& m);

    void Init(const FishWave& entry);
    void SetZ(float z);

    bool IsInScreen() const;
    bool CheckCollision(Vec3 point) const;
    /// The box of the x-y plane outside which no point hits the fish; none when no point can.
    std::optional<Rect> PointBounds() const;
    bool CheckCollision(const Ray& orthographic, const Ray& perspective) const;
    bool CheckCollision(Vec2 a, Vec2 b, float width) const;
    bool CheckInRange(Vec2 point, float squaredBound) const;

    /// In view units and the table's orientation.
    Vec2 GetAnchor() const;
    Vec2 CalcNextPosition(float seconds) const;

    void SetMark(FishMark kind, bool animated = false);
    void ClearMark(FishMark kind);

    /// An own bullet has hit it.
    void OnBulletHit();
    void Freeze();
    void Unfreeze(double frozenTime, double unfrozenTime);
    /// The object stays for a while, for the death show, unless the fish has merely left.
    void Die(int reason, int seatId, const std::vector<MsgCommonItem>& items, Vec2 direction);

    int fishResId = 0, fishId = 0;
    float zDepth = 0.05f;  ///< half the room that it takes in the stack of fish
    bool isAlive = false;
    /// Left empty, these are filled with what the fish has.
    Ref<FishController> controller;
    Ref<FishView> fishView;
    std::vector<Ref<FishCollider>> colliders;

private:
    void OnWake() override;
    template <class Test>
    bool AnyCollider(const Test& test) const;
};

/// The id of the fish with the highest score, the first of equals; 0 when there is none.
int RichestOf(const std::vector<Ref<FishNode>>& fishes);

}  // namespace reef
