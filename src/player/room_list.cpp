/*
 * Keeps the rooms by id; each new list refills the map with fresh objects, so a RoomInfo handed
 * out earlier keeps its old values.
 */
#include "player/room_list.h"

#include "player/records/login.h"

namespace reef::RoomList {

void Init(const MsgRoomList& list) {
    dict.clear();
    for (const MsgRoomList::Room& room : list.rooms) {
        dict[room.rid] = std::make_shared<RoomInfo>(RoomInfo{room.rid, room.min_chip, room.gLv});
    }
}

Shared<RoomInfo> GetRoomInfo(int roomId) {
    const auto found = dict.find(roomId);
    return found == dict.end() ? nullptr : found->second;
}

}  // namespace reef::RoomList
