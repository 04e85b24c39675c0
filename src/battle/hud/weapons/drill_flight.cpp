/*
 * Plans the drill's way one leg at a time and reads its place from the clock. Start() treats the
 * launch point as the end of an earlier leg, so PlanLeg() can continue from nextPoint and
 * nextCollideTick on the first leg as on later ones. PositionAt() interpolates between the two
 * ends and changes nothing.
 */
#include "battle/hud/weapons/drill_flight.h"

#include <algorithm>
#include <cmath>

#include "battle/engine/position.h"

namespace reef {
namespace {

constexpr float kEdgeTolerance = 1;
constexpr float kLeastShare = 0.5f, kLargestShare = 0.865f, kRaisedVerticalShare = 0.7f;

float Revised(float share, float raised) {
    // A share of 0.3 becomes `raised`, 0.6 stays and 0.95 drops to 0.865; the sign is put back
    // below.
    const float size = std::abs(share) < kLeastShare ? raised : std::min(std::abs(share), kLargestShare);
    return std::copysign(size, share);
}

/// Heads inwards rather than simply reversing, which could trap a drill that grazes its way into a corner.
bool TurnBack(float& direction, float position, float edge) {
    if (std::abs(std::abs(position) - edge) > kEdgeTolerance) return false;
    direction = std::copysign(direction, -position);
    return true;
}

}  // namespace

void DrillFlight::Start(Vec2 from, Vec2 direction, int64_t tick) {
    moveDir = glm::normalize(direction);
    nextPoint = from;
    nextCollideTick = tick;
    PlanLeg();
}

Vec2 DrillFlight::PositionAt(int64_t tick) const {
    // These two returns also keep a leg of zero duration from reaching the division.
    if (tick >= nextCollideTick) return nextPoint;
    if (tick <= prevCollideTick) return prevPoint;
    return glm::mix(prevPoint, nextPoint,
                    static_cast<float>(tick - prevCollideTick) / static_cast<float>(nextCollideTick - prevCollideTick));
}

float DrillFlight::Heading() const { return glm::degrees(std::atan2(-moveDir.x, moveDir.y)); }

void DrillFlight::ReviseAngle() {
    moveDir = {Revised(moveDir.x, kLeastShare), Revised(moveDir.y, kRaisedVerticalShare)};
}

DrillFlight::Bounce DrillFlight::TurnAtEdge() {
    return {TurnBack(moveDir.x, nextPoint.x, Position::halfUIWidth),
            TurnBack(moveDir.y, nextPoint.y, Position::halfUIHeight)};
}

void DrillFlight::PlanLeg() {
    // The window may have shrunk since this point was planned.
    const Vec2 from = glm::clamp(Position::UI2View(nextPoint), Position::minViewPos, Position::maxViewPos);
    prevPoint = Position::View2UI(from);
    nextPoint = Position::View2UI(Position::GetCollisionEdgePosView(from, moveDir));
    const float length = glm::length(Position::View2Design(Position::UI2View(nextPoint - prevPoint)));
    prevCollideTick = nextCollideTick;
    // Counts from the planned end of the last leg, not from the present time, so a late frame
    // costs nothing. 1750 design units at the default speed take 1000 ms.
    nextCollideTick += static_cast<int64_t>(length / speed);
}

}  // namespace reef
