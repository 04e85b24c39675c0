#pragma once

#include "standin/data/player.h"

namespace reef::standin {

/// The hunt starts for a player at their first look at it, and only then do fish drop its torpedoes and firecrackers.
inline constexpr char kSharkHuntStart[] = "shark_hunt_start";
inline bool SharkHuntStarted(const Player& player) { return player.notes.Has(kSharkHuntStart); }
/// Started, and not yet past the last day that its window names.
bool SharkHuntRuns(const Player& player);

}  // namespace reef::standin
