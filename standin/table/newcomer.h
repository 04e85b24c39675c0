#pragma once

#include "standin/data/player.h"

namespace reef::standin {

/// The red packets, the newbie tasks and the online gifts are for players who have not yet come far.
inline constexpr int kLastNewcomerLevel = 29;

inline bool IsNewcomer(const Player& player) { return player.level <= kLastNewcomerLevel; }

}  // namespace reef::standin
