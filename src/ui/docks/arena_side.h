#pragma once

#include "battle/protocol/game.h"

namespace reef {

inline bool InArenaRoom() {
    constexpr int kFirstArenaRoom = 280100000;
    return Game::roomId >= kFirstArenaRoom;
}

/// In an arena, seats 1 and 3 have their menu on the right.
inline bool ArenaMovesDocksRight() { return InArenaRoom() && Game::seatId != 2 && Game::seatId != 4; }

}  // namespace reef
