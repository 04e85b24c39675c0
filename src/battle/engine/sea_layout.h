#pragma once

#include "engine/base/math.h"

namespace reef {

/// Lays the seats and the fish paths out for the screen's shape, and again whenever it changes: a window can take any
/// shape, and paths laid out for a narrower one would begin in plain sight. The scenes that hold a sea own one.
class SeaLayout {
public:
    void Measure();
    /// Measures again, and raises "screen_size_changed", if the screen's size is no longer the one measured.
    void Follow();

private:
    Vec2 measured{0};
};

}  // namespace reef
