/*
 * Moves a bullet in timed legs between two points. Init puts it at the muzzle and starts a leg to
 * its fish or to the edge of the view; Update passes the elapsed share to Step, which the
 * subclasses define. A leg to a fish ends in a reported hit, a free one in a bounce and a new leg.
 * Equal ticks mean that the bullet is idle.
 */
#include "battle/engine/bullets/bullet_node.h"

#include "battle/engine/battle_world.h"
#include "battle/engine/fish/fish_node.h"
#include "battle/engine/position.h"
#include "config/weapons.h"
#include "core/utils/geometry.h"
#include "core/utils/server_clock.h"

namespace reef {
namespace {

constexpr float BATTERY_RADIUS = 1;
constexpr float kWidestTurn = 98;
constexpr float kEdgeTolerance = 0.01f;
constexpr int64_t kLongestHomingMs = 1000;
constexpr int kSpeedOfUnknownWeapon = 800;

}  // namespace

void BulletNode::Describe(Members<BulletNode>& m) { REEF_FIELDS(BulletNode, seatId, bulletId); }

void BulletNode::Init(int seat, int id, int weaponId, Vec2 aim, Ref<FishNode> target) {
    seatId = seat;
    bulletId = id;
    fishNode = target;
    InitTransform(weaponId, target ? target->GetAnchor() : aim);
    if (target) {
        MoveToFish();
    } else {
        MoveToEdge();
    }
}

void BulletNode::InitTransform(int weaponId, Vec2 aim) {
    bulletSpeed = Config::GetWeaponSpeed(weaponId);
    if (bulletSpeed <= 0) bulletSpeed = kSpeedOfUnknownWeapon;
    const Vec2 muzzle = Position::GetFirePositionView(seatId);
    Rotate(aim - muzzle);
    Object().SetLocalPosition(muzzle + moveDir * BATTERY_RADIUS);
}

Vec2 BulletNode::TurnPicture(Vec2 direction) {
    const Vec2 axis = Normalized(Position::GetFirePositionView(seatId) - Position::GetSeatPositionView(seatId));
    // The signed angle from straight ahead, anticlockwise positive: axis (0, 1) and direction (1,
    // 0) give -90 degrees.
    const float toDirection = std::atan2(axis.x * direction.y - axis.y * direction.x, glm::dot(axis, direction));
    // Clamp would let a NaN through, so that case counts as straight ahead.
    const float turn = std::isnan(toDirection) ? 0 : std::clamp(toDirection * kRadToDeg, -kWidestTurn, kWidestTurn);
    Vec2 heading = axis;
    Utils::Rotate(heading, Vec2(0), turn * kDegToRad);
    // Seats 3 and 4 have their picture turned by half a circle: a turn of 30 becomes -150.
    Object().SetLocalAngle(seatId <= 2 ? turn : turn - 180);
    return heading;
}

Vec2 BulletNode::Dir() const { return Position::View2Design(moveDir); }

int64_t BulletNode::FlightMilliseconds() const {
    // Measured in design units, the speed's own scale: 400 units at speed 800 take 500 ms.
    const float distance = glm::length(Position::View2Design(dstPoint - srcPoint));
    return static_cast<int64_t>(distance * 1000 / static_cast<float>(bulletSpeed));
}

// The cap makes a bullet fly faster when its fish is more than a second away.
int64_t BulletNode::MillisecondsToFish() const { return std::min(FlightMilliseconds(), kLongestHomingMs); }

void BulletNode::BeginLeg(int64_t milliseconds) {
    srcTick = Utils::Tick();
    dstTick = srcTick + std::max<int64_t>(milliseconds, 1);  // a leg of no time would count as idle
}

void BulletNode::MoveToEdge() {
    enableCollide = true;
    srcPoint = Object().LocalPosition();
    dstPoint = Position::GetCollisionEdgePosView(srcPoint, moveDir);
    BeginLeg(FlightMilliseconds());
}

void BulletNode::MoveToFish() {
    // The world's scan skips it, so it passes through other fish on the way to its own.
    enableCollide = false;
    srcPoint = Object().LocalPosition();
    dstPoint = fishNode->GetAnchor();
    BeginLeg(MillisecondsToFish());
}

void BulletNode::MoveFreely() {
    fishNode = nullptr;
    MoveToEdge();
}

void BulletNode::Update() {
    if (srcTick >= dstTick) return;
    const float alpha = static_cast<float>(Utils::Tick() - srcTick) / static_cast<float>(dstTick - srcTick);
    Step(Clamp01(alpha));
    if (alpha < 1) return;
    if (fishNode) {
        // Idle before the report, so the hit is not reported again in a later frame.
        srcTick = dstTick = 0;
        ReportHit();
    } else {
        OnReachEdgePoint();
        // Must follow the bounce, which sets the position and heading that the new leg starts
        // from.
        MoveToEdge();
    }
}

void BulletNode::ReportHit() {
    const Ref<BattleWorld> world = BattleWorld::Current();
    if (world && fishNode) world->BulletHit(seatId, bulletId, fishNode->fishId, Dir());
}

void BulletNode::OnReachEdgePoint() {
    Object().SetLocalPosition(dstPoint);
    // In a corner both tests hold, and the angles add up to a half turn: 30 becomes -30, then 210.
    if (std::abs(std::abs(dstPoint.x) - Position::halfViewWidth) < kEdgeTolerance) {
        moveDir.x = -moveDir.x;
        Object().SetLocalAngle(-Object().LocalAngle());
    }
    if (std::abs(std::abs(dstPoint.y) - Position::halfViewHeight) < kEdgeTolerance) {
        moveDir.y = -moveDir.y;
        Object().SetLocalAngle(180 - Object().LocalAngle());
    }
}

void BulletNode::Die(bool hasEffect) {
    enableCollide = false;
    srcTick = dstTick = 0;
    // Before Destroy, since an override may read the object's parent and position to place the
    // net.
    if (hasEffect) DieEffect();
    Destroy(Object());
}

}  // namespace reef
