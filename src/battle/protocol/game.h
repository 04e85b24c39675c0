#pragma once

#include <cstdint>

#include "engine/base/shared.h"

namespace reef {

class BulletManager;
class FishManager;
class FishManagerSingleMode;
class Players;
struct MsgTableInfo;
struct Play;
struct Table;

/// The state of the table that the player sits at. Its objects are empty between tables.
namespace Game {

inline bool playing = false;  ///< a table is live, online or in the tutorial
inline int roomId = 0;        ///< stays 0 in the tutorial
inline int64_t tableId = 0;
inline int seatId = 0;  ///< the own seat, 1 to 4
inline bool isNewbiePlayer = false;
inline int fireCount = 0;  ///< the player's shots so far, by which the free guide unlocks features

inline Shared<Table> table;  ///< not set in the tutorial
inline Shared<Players> players;
inline Shared<Play> play;
inline Shared<FishManager> fishManager;
inline Shared<FishManagerSingleMode> fishManagerSingleMode;
inline Shared<BulletManager> bulletManager;

inline bool isFirstBullet = true;
inline float bulletInterval = 0.2f;  ///< seconds; belongs to the hot-update module
inline bool isSingleMode = false;    ///< the offline tutorial battle is running
inline bool isMrxAudioOpen = false;  ///< play the extra voice lines
inline bool isBossEvent = false;     ///< a boss weapon is running

// Gains from the limit on get their extra decoration and the red number font.
inline bool chipMultipleColorOpen = true;
inline int64_t chipMultipleColorLimit = 10'000'000'000;

/// The lobby's id of the room; 0 without a table.
inline int BigRoomID() { return roomId / 10000; }

/// Enters an online table, replacing any that is live. The server clock must have been set from the snapshot.
void Init(const MsgTableInfo& snapshot);
/// Starts the offline tutorial's table.
void InitSingleMode();
/// Leaves the table. The flags and the tutorial's schedule stay.
void Release();

}  // namespace Game

}  // namespace reef
