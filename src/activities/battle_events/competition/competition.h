#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace reef {

/// The item of a competition prop's reward name, such as 3456 for "item:13456"; nothing for a name without one.
std::optional<int> CompetitionDropItem(std::string_view rewardName);

/// Whether a press at `press` falls on a prize's tip whose point is `tipPoint`, both in screen pixels: the tip hangs
/// from its point, centred across, edges included.
bool InfoTipCovers(Vec2 tipPoint, bool small, Vec2 press);

}  // namespace reef
