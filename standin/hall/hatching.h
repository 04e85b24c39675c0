#pragma once

#include "standin/data/player.h"

namespace reef::standin {

/// The eggs that bosses have dropped for the player.
int64_t EggsDropped(const Player& player);
void CountEggsDropped(Player& player, int64_t eggs);

}  // namespace reef::standin
