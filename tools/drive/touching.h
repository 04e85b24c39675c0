#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace reef::drive {

/// Waits until the object is there, at rest and not covered, and taps its middle.
void Tap(std::string_view path);

/// Design units from the screen's centre.
void Hold(Vec2 point, double seconds);

}  // namespace reef::drive
