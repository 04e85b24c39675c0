#pragma once

#include <map>
#include <string>

#include "standin/backend.h"

namespace reef::standin {

/// What achievements count, by the names of the tables' column "counts": "catch", "shots", "skill:5101" and so on.
using Tally = std::map<std::string, int64_t>;

/// Adds to the player's counts, and tells the client of every achievement that this completes.
void CountForAchievements(Link& link, const Tally& added);

}  // namespace reef::standin
