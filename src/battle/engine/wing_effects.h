#pragma once

#include <cstdint>

namespace reef {

/// The time between shots under the fast-fire wing.
inline constexpr int64_t kWingFireMs = 166;

/// Whether this client's player wears that wing.
inline bool IsWingSpeedUp() {
    return false;  // TODO(wings): Wing's speedUp
}

}  // namespace reef
