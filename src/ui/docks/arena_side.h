#pragma once

namespace reef {

bool InArenaRoom();

/// In an arena, seats 1 and 3 have their menu on the right.
bool ArenaMovesDocksRight();

}  // namespace reef
