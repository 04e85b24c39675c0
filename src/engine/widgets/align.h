#pragma once

#include "engine/base/value.h"

namespace reef {

/// Where something lies in a larger rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
REEF_ENUM(Align, "top-left", "top", "top-right", "left", "centre", "right", "bottom-left", "bottom", "bottom-right");

/// From (0, 0) at the bottom left to (1, 1).
inline Vec2 FractionOf(Align align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

/// The axes along which an object takes the size of its contents.
enum class Fit { None, Width, Height, Both };
REEF_ENUM(Fit, "none", "width", "height", "both");

inline bool FitsAlong(Fit fit, int axis) { return static_cast<int>(fit) >> axis & 1; }

}  // namespace reef
