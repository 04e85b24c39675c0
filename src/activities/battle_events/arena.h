#pragma once

#include <memory>
#include <vector>

#include "activities/protocol/arena_records.h"

/// The daily match: a fixed budget of bullets, a score and prizes by rank. Nothing here is reset by a logout.
namespace reef::Arena {

inline constexpr int kRoomId = 28010;

/// The rooms on offer; requests name the first.
inline std::vector<MsgArenaList::Rooms> matchList;
inline Shared<const MsgArenaInfo> arenaInfo;
/// What the reward window shows. It must be empty while that window is closed.
inline Shared<const MsgArenaRewardList> matchRewardInfo;

inline bool inArena = false;  ///< the present battle is a match

// As the own score panel shows them.
inline int leftBullet = 0;
inline int arenaScore = 0;

inline int arenaTaskScore = 0;             ///< the prize of the last timed task; 0 when it failed
inline bool isArenaTaskRewardEnd = false;  ///< that prize has yet to be added to the shown score

inline bool IsOutOfBullets() { return inArena && leftBullet == 0; }

/// The entry of the arena's window and of a playable prize row: the checks, the fee's question, then the room.
void StartMatch();

}  // namespace reef::Arena
