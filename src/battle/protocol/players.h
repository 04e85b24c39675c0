#pragma once

#include <cstdint>
#include <map>

#include "battle/protocol/player_info.h"

namespace reef {

/// The seats of a table.
class Players {
public:
    /// By user id or by seat number; empty when nobody is there.
    Shared<PlayerInfo> Get(int64_t key) const;
    Shared<PlayerInfo> me() const;

    /// Each record stands under two keys, its user id and its seat number. User ids are never 1 to 4.
    std::map<int64_t, Shared<PlayerInfo>> players;
};

}  // namespace reef
