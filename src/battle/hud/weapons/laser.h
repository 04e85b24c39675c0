#pragma once

#include "battle/engine/input/touch_engine.h"
#include "battle/hud/weapons/special_weapon.h"

namespace reef {

/// A laser of one of the four strengths. The owner drags to aim and lifts the finger to fire; the beam is reflected
/// three times and stands until the server ends it. The server decides on each fish that it crosses.
class GameEffectLaser final : public SpecialWeapon {
public:
    static void Describe(Members<GameEffectLaser>& m);

    /// Removes the effect and throws for a skill that is no laser.
    void Init(int seat, int skill);

    float speed = 1.5f;  ///< design pixels a millisecond
    float laserWidth = 0;
    bool readyFire = false;
    int rebound = 0;
    /// In view units: the start of each leg, and at last the end of the fourth.
    std::vector<Vec2> edgePoints;

private:
    void Update() override;
    void OnDisable() override;

    void InitTouchListener();
    bool OnTouchBegin(Vec2) { return readyFire; }
    void OnTouchMove(Vec2 point);
    void OnTouchEnd(Vec2 point);
    void OnEventLaserFire(const Args& args);
    void OnEventLaserEnd(const Args& args);

    void _FireLaser(Vec2 aim);
    void _CreatLaser();
    void _MoveToEdgePoint();
    void MoveHead();
    void _OnReachEdgePoint();
    void _CheckCollision();
    void ReportFishBetween(Vec2 a, Vec2 b);
    void _LaserOver(int64_t win);

    std::string laserHead, laserBody, laserTail;
    TouchListener listener;
    ObjectRef transHead;  ///< gone once the flight has ended
    ObjectRef transBody;  ///< the newest of `laserBodies`
    std::vector<ObjectRef> laserBodies;
    bool isOver = false;

    // The leg that the head is on.
    Vec2 moveDir{0}, prevPoint{0}, nextPoint{0};
    int64_t prevCollideTick = 0, nextCollideTick = 0;
    float bodyNextScale = 0;

    /// Reported in the present window of frames.
    std::vector<int> collideFishes;
};

}  // namespace reef
