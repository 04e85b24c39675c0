#pragma once

#include "standin/data/player.h"
#include "standin/extension.h"

namespace reef::standin {

class Link;

/// The eggs that bosses have dropped for the player.
int64_t EggsDropped(const Player& player);
void CountEggsDropped(Player& player, int64_t eggs);

/// The mystical eggs that the player started while seated at a table and that still lie in their pits, as the table
/// is told of them: {"egg", "sts", "pos"} each.
Json TableEggs(const Player& player);
/// A seated player has started, collected or thrown away a mystical egg started at a table.
using OnTableEggsChanged = Hook<struct TableEggsChanged, Link&>;

}  // namespace reef::standin
