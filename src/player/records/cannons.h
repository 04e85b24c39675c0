#pragma once

#include "net/record.h"

namespace reef {

/// "game_get_cannon_list"
struct MsgGetCannonList : MsgBase {
    int cannonId = 0;              ///< the one in use
    OrderedMap<int, int> cannons;  ///< cannon id to level
    static void Describe(Keys<MsgGetCannonList>& k);
};

/// "game_raise_cannon"
struct MsgUpgradeCannon : MsgBase {
    int code = 0, cannonId = 0, level = 0;
    static void Describe(Keys<MsgUpgradeCannon>& k);
};

/// "game_activeGunCrg"
struct MsgActiveGun : MsgBase {
    int gameId = 0, userId = 0, crgId = 0;
    std::vector<int> activeGuns;  ///< ascending
    static void Describe(Keys<MsgActiveGun>& k);
};

}  // namespace reef
