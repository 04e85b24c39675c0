#pragma once

#include "standin/backend.h"

namespace reef::standin {

/// The month card: thirty days from each purchase, each day's reward claimed once in the lobby.
namespace MemberCards {

/// "memberInfo" of the user record.
Json Info(const Player& player);
/// Within the purchase's transaction.
void Extend(Player& player);

}  // namespace MemberCards
}  // namespace reef::standin
