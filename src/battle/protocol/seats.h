#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/shared.h"

namespace reef {
struct PlayerInfo;
}

/// The seats as replies name them. `Players::Get` takes seat numbers and user ids alike; these do not mix them up, and
/// give nothing between tables.
namespace reef::Seats {

bool IsValid(int seatId);
Shared<PlayerInfo> At(int seatId);
Shared<PlayerInfo> OfUser(int64_t userId);

/// Tells the player, over the own cannon, why the server refused. Another seat's refusal shows nothing.
void ShowRefusal(int seatId, std::string_view textKey);

}  // namespace reef::Seats
