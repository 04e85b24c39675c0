#pragma once

#include "standin/data/player.h"

namespace reef::standin {

/// The hunt starts for a player at their first look at it, and only then do fish drop its torpedoes and firecrackers.
inline constexpr char kSharkHuntStart[] = "shark_hunt_start";
inline bool SharkHuntStarted(const Player& player) { return player.notes.Has(kSharkHuntStart); }

}  // namespace reef::standin
