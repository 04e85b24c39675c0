#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace reef {

/// The drill's way across the sea: straight legs from edge to edge, which follow each other without a gap whatever the
/// frame rate. Points are UI units and ticks milliseconds.
struct DrillFlight {
    /// The edges that it has turned at; a corner is both.
    struct Bounce {
        bool side = false, topOrBottom = false;
    };

    void Start(Vec2 from, Vec2 direction, int64_t tick);
    Vec2 PositionAt(int64_t tick) const;
    /// Degrees from straight up.
    float Heading() const;

    // At the end of a leg, in this order.
    /// Bends a way that runs along an edge, so that it will cross the middle of the screen.
    void ReviseAngle();
    Bounce TurnAtEdge();
    void PlanLeg();

    float speed = 1.75f;  ///< design units a millisecond
    Vec2 moveDir{0}, prevPoint{0}, nextPoint{0};
    int64_t prevCollideTick = 0, nextCollideTick = 0;
};

}  // namespace reef
