#pragma once

#include <string>

namespace reef {

/// What the wing tab says of the time left on a wing: empty once it has run out, "for good" for a wing without a
/// skill, else in whole days, hours or minutes.
std::string WingTimeLeftText(int wingId, int seconds);

}  // namespace reef
