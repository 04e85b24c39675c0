/*
 * Tells from the current room and seat which arena layout the docks must use.
 */
#include "ui/docks/arena_side.h"

#include "battle/protocol/game.h"

namespace reef {

bool InArenaRoom() {
    constexpr int kFirstArenaRoom = 280100000;
    return Game::roomId >= kFirstArenaRoom;
}

bool ArenaMovesDocksRight() { return InArenaRoom() && Game::seatId != 2 && Game::seatId != 4; }

}  // namespace reef
