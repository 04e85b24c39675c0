#pragma once

#include <cstdint>

namespace reef {

/// The time between shots under the fast-fire wing.
inline constexpr int64_t kWingFireMs = 166;

/// Whether this client's player has that wing's skill at work.
bool IsWingSpeedUp();

}  // namespace reef
