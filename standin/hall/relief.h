#pragma once

#include "standin/backend.h"

namespace reef::standin {

/// A player has been found broke, at a table or on entering the lobby.
using OnBroke = Hook<struct Broke, Link&, bool /*atTable*/>;

/// Too little gold for the cheapest shot.
bool IsBroke(const Catalogue& catalogue, const Player& player);
/// Tells a broke player how long until the next relief, or that none is left today. Starts the wait if none runs.
void SendReliefState(Link& link);
/// Keeps coins too few for any shot for the player's next relief, so that a bankrupt player holds nothing.
void KeepForRelief(Link& link, int64_t coins);
/// Pays the relief if its wait is over, and answers "fish_benefits_get" either way. `broke` says whether the player
/// may have it where they are.
void ClaimRelief(Link& link, bool broke);

}  // namespace reef::standin
