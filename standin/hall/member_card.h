#pragma once

#include "standin/backend.h"

namespace reef::standin {

struct Product;

/// The month and week cards: days from each purchase, each day's reward claimed once in the lobby.
namespace MemberCards {

/// "memberInfo" of the user record.
Json Info(const Player& player);
/// "weekMemberInfo" of the user record.
Json WeekInfo(const Player& player);
/// Within the purchase's transaction: adds the days of the card that the product sells.
void Extend(Player& player, const Product& product);

}  // namespace MemberCards
}  // namespace reef::standin
