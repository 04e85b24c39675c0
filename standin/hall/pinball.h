#pragma once

#include "standin/link/link.h"

namespace reef::standin::Pinball {

/// The store's product that buys a paid game of the Pro board.
inline constexpr std::string_view kPaidGameProduct = "pinball_pro_game";

/// Starts the paid game that the player has paid for, and tells the client when it is connected. False, changing
/// nothing, when no paid game can be bought today or one is still running.
bool StartPaidGame(Backend& backend, Player& player);

}  // namespace reef::standin::Pinball
