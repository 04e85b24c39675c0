#pragma once

#include "engine/scene/component.h"

namespace reef {

class FishNode;

/// A flying bullet. It moves by the clock in straight legs: freely from edge to edge until the world's hit test takes
/// it, or to the fish it is locked on, which it hits on arrival. Its places are in the table's orientation.
class BulletNode : public Component {
public:
    static void Describe(Members<BulletNode>& m);

    void Init(int seat, int id, int weaponId, Vec2 aim, Ref<FishNode> target);
    /// Its fish has died or left.
    virtual void MoveFreely();
    /// The world has let go of it by then.
    virtual void Die(bool hasEffect);

    /// The heading in design units, as hit events and catch frames carry it.
    Vec2 Dir() const;

    int seatId = 0, bulletId = 0;
    Ref<FishNode> fishNode;
    bool enableCollide = false;

protected:
    /// Places the bullet at a fraction of its leg.
    virtual void Step(float alpha) = 0;
    virtual void DieEffect() {}
    virtual void InitTransform(int weaponId, Vec2 aim);
    /// How long the flight to a locked fish takes.
    virtual int64_t MillisecondsToFish() const;

    /// Heads along a direction, as far as the seat's cannon can turn.
    void Rotate(Vec2 direction) { moveDir = TurnPicture(direction); }
    /// Turns the picture alone, and returns the heading along which it now points.
    Vec2 TurnPicture(Vec2 direction);
    void ReportHit();

    Vec2 srcPoint{0}, dstPoint{0};

private:
    void Update() override;
    void MoveToEdge();
    void MoveToFish();
    void BeginLeg(int64_t milliseconds);
    void OnReachEdgePoint();
    int64_t FlightMilliseconds() const;

    int64_t srcTick = 0, dstTick = 0;  // equal while it is idle
    int bulletSpeed = 0;               // design units a second
    Vec2 moveDir{0};
};

}  // namespace reef
