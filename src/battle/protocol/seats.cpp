/*
 * Narrows the shared lookup in Game::players to either seats or users, and gives null while there
 * is no players object.
 */
#include "battle/protocol/seats.h"

#include "battle/engine/bullets/bullet_manager.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/texts.h"
#include "ui/notices/message_tip.h"

namespace reef::Seats {

bool IsValid(int seatId) { return seatId >= 1 && seatId <= kSeatCount; }

Shared<PlayerInfo> At(int seatId) { return Game::players && IsValid(seatId) ? Game::players->Get(seatId) : nullptr; }

Shared<PlayerInfo> OfUser(int64_t userId) {
    const Shared<PlayerInfo> player = Game::players ? Game::players->Get(userId) : nullptr;
    // Asked for user 3, Get would return whoever sits in seat 3. Comparing the record's user id
    // turns that answer into null.
    return player && player->userId == userId ? player : nullptr;
}

void ShowRefusal(int seatId, std::string_view textKey) {
    if (seatId == Game::seatId) MessageTip2::Inst()->Show(Config::Str(textKey), MessageTip2::MessageTypes::skill);
}

}  // namespace reef::Seats
