#pragma once

#include "standin/backend.h"

namespace reef::standin {

/// The season's cards as the season's information tells them: each card's level, time left, prizes and prices, and
/// the player's season points.
void AddSeasonCards(const Player& player, Json& info);

}  // namespace reef::standin
