#pragma once

#include <cstdint>
#include <map>

#include "engine/base/shared.h"

namespace reef {

struct MsgRoomList;
template <class T>
class Members;

/// The rooms that the player may choose.
namespace RoomList {

struct RoomInfo {
    int roomId = 0;
    int64_t minGold = 0;
    int minWeapon = 0;  ///< a weapon id

    static void Describe(Members<RoomInfo>& m);
};

inline std::map<int, Shared<RoomInfo>> dict;
/// The player left the table for another room: whoever sees this next clears it and loads the battle scene.
inline bool autoQuickStart = false;

/// Replaces the rooms. Of two with one id the last counts.
void Init(const MsgRoomList& list);
/// Empty for a room that is not listed.
Shared<RoomInfo> GetRoomInfo(int roomId);

}  // namespace RoomList
}  // namespace reef
