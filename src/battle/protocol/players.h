#pragma once

#include <cstdint>
#include <map>

#include "battle/protocol/player_info.h"

namespace reef {

/// The seats of a table.
class Players {
public:
    Players() = default;
    explicit Players(const MsgTableInfo& snapshot);
    explicit Players(const std::vector<Shared<PlayerInfo>>& records);

    static void Describe(Members<Players>& m);

    /// Seats a player, dropping any earlier record of that user or of that seat. Fails for a seat outside 1 to 4.
    Shared<PlayerInfo> PlayerEnter(const MsgSit& sit);
    Shared<PlayerInfo> PlayerEnter(Shared<PlayerInfo> player);
    void PlayerLeave(const MsgLeave& leave);

    /// By user id or by seat number; empty when nobody is there.
    Shared<PlayerInfo> Get(int64_t key) const;
    Shared<PlayerInfo> me() const;

    /// Each record stands under two keys, its user id and its seat number. User ids are never 1 to 4.
    std::map<int64_t, Shared<PlayerInfo>> players;

private:
    void Remove(int64_t key);
};

}  // namespace reef
