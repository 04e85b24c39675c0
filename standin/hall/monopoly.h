#pragma once

#include "standin/backend.h"

namespace reef::standin {

inline constexpr int kDice = 3564;

/// The board game's "monopoly_info" for the player; a drop names its fish and count.
Json MonopolyInfo(Player& player, int fishId = 0, int dropped = 0);

/// What the dice tasks count, today.
enum class MonopolyCounter { Rolls, Catches, GoldenCatches };
void CountForMonopolyTasks(Player& player, MonopolyCounter counter);

/// The share of the dice bar that a catch of that worth fills; a full bar drops a die.
int AddToDiceBar(Player& player, int worth);

}  // namespace reef::standin
