#pragma once

#include "standin/backend.h"

namespace reef::standin {

/// VIP levels, by the money that a player has paid: ten experience a yuan, up to the thresholds of the public config.
namespace Vip {

/// "vipInfo" of the user record.
Json Info(const Catalogue& catalogue, const Player& player);
/// Within the payment's transaction: its experience, and the levels that it reaches.
void AddPayment(const Catalogue& catalogue, Player& player, int yuan);

}  // namespace Vip
}  // namespace reef::standin
