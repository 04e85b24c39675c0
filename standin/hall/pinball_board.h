#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/text/tsv.h"

namespace reef::standin {

/// The pinball board as the table "ct_ballinko_board" lays it out, which the client's boards draw from too.
/// Units are the board's own, with y up and the origin at its middle.
struct PinballBoard {
    struct Circle {
        float x = 0, y = 0, radius = 0;
        int type = 0;  ///< of a pin: plain, or feeding gauge A, B or C
    };

    explicit PinballBoard(const std::vector<TsvRow>& rows);

    std::vector<Circle> pins;      ///< in the order that the client counts them: row by row
    std::vector<Circle> slots;     ///< where a launched ball starts
    std::vector<Circle> buckets;   ///< left to right; the radius is half the width
    std::vector<Circle> dividers;  ///< posts between the buckets, standing up from the floor to their y
    Circle bumper;                 ///< the round centre piece, which hits count nothing on
    float leftWall = 0, rightWall = 0, floor = 0;
};

/// One simulated run of a ball, ready for the wire.
struct PinballRun {
    int slot = 0, bucket = 0;
    std::string track;  ///< the bytes of a ball track
    int hits[4] = {};   ///< by pin type
};

/// Drops a ball from the slot under gravity, in steps of 0.02 s, until it lies in a bucket. Reward pins count as
/// plain ones where `plainPins` is set. Every run ends in a bucket: one that sticks is dropped again with another
/// nudge.
PinballRun DropBall(const PinballBoard& board, int slot, bool plainPins, RandomStream& random);

}  // namespace reef::standin
