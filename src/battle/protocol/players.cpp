#include "battle/protocol/players.h"

#include "player/me.h"

namespace reef {

Shared<PlayerInfo> Players::Get(int64_t key) const {
    const auto found = players.find(key);
    return found == players.end() ? nullptr : found->second;
}

Shared<PlayerInfo> Players::me() const { return Get(Me::userId); }

}  // namespace reef
