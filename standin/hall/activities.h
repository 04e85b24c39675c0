#pragma once

#include <string>
#include <vector>

#include "standin/backend.h"

namespace reef::standin {

/// Lets a feature name the lobby activities that are open for the player.
using OnOpenActivities = Hook<struct OpenActivities, Link&, std::vector<std::string>& /*open*/>;

/// Until the day turns, by the stand-in's clock.
int SecondsToMidnight();

/// The lottery that a room's battle runs: "monopoly", "pirate" or none.
std::string_view LotteryTypeOf(int roomId);

}  // namespace reef::standin
