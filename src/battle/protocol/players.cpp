/*
 * Keeps the records of a table in one map, each under two keys. Both constructors go through
 * PlayerEnter, so a snapshot gets the same seat check and the same clearing of older records as a
 * later arrival.
 */
#include "battle/protocol/players.h"

#include "player/me.h"

namespace reef {

constexpr int kSeatsAtTable = 4;

Players::Players(const MsgTableInfo& snapshot) {
    for (const MsgTableInfo::Player& entry : snapshot.players) PlayerEnter(std::make_shared<PlayerInfo>(entry));
}

Players::Players(const std::vector<Shared<PlayerInfo>>& records) {
    for (const auto& record : records) PlayerEnter(record);
}

Shared<PlayerInfo> Players::Get(int64_t key) const {
    const auto found = players.find(key);
    return found == players.end() ? nullptr : found->second;
}

Shared<PlayerInfo> Players::me() const { return Get(Me::userId); }

Shared<PlayerInfo> Players::PlayerEnter(const MsgSit& sit) {
    return PlayerEnter(std::make_shared<PlayerInfo>(sit.player));
}

Shared<PlayerInfo> Players::PlayerEnter(Shared<PlayerInfo> player) {
    if (player->seatId < 1 || player->seatId > kSeatsAtTable) Fail("there is no seat {}", player->seatId);
    // Both removals are needed. If user 9001 moves from seat 2 to an occupied seat 3, the first
    // drops key 2 and the second drops both keys of the former occupant.
    Remove(player->userId);
    Remove(player->seatId);
    players[player->userId] = players[player->seatId] = player;
    return player;
}

void Players::PlayerLeave(const MsgLeave& leave) { Remove(leave.userId); }

void Players::Remove(int64_t key) {
    // An unknown key gives null here, which matches no record that PlayerEnter stored, so nothing
    // is erased.
    const auto record = Get(key);
    std::erase_if(players, [&](const auto& entry) { return entry.second == record; });
}

void Players::Describe(Members<Players>& m) {
    m.Method("Get", &Players::Get);
    m.Property("me", &Players::me);
}

}  // namespace reef
