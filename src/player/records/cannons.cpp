/*
 * Reads the replies about the owned cannons, their levels and the active ones. Two of them start
 * at "result.ret" through Root, while the third keeps the default starting point.
 */
#include "player/records/cannons.h"

#include <algorithm>

namespace reef {

static OrderedMap<int, int> ReadCannonLevels(const Json& array) {
    OrderedMap<int, int> levels;
    for (const Json& cannon : array.Elements()) {
        const int id = cannon.Int("cannonId");
        // emplace refuses an id that is already there, so a repeated cannon is reported instead of
        // one level silently winning.
        if (!levels.emplace(id, cannon.Int("level")).second) Fail("cannon {} is listed twice", id);
    }
    return levels;
}

REEF_REPLY("game_get_cannon_list", MsgGetCannonList);
REEF_REPLY("game_raise_cannon", MsgUpgradeCannon);
REEF_REPLY("game_activeGunCrg", MsgActiveGun);

void MsgGetCannonList::Describe(Keys<MsgGetCannonList>& k) {
    k.Root("result.ret");
    k.Optional("cannon", REEF_FIELD(cannonId));
    k.Required("list", REEF_FIELD(cannons), ReadCannonLevels);
}

void MsgUpgradeCannon::Describe(Keys<MsgUpgradeCannon>& k) {
    k.Root("result.ret");
    // Nothing stops on a failure, but every key is optional, so missing ones just stay 0.
    REEF_OPTIONAL(code);
    k.Optional("cannon_id", REEF_FIELD(cannonId));
    k.Optional("new_level", REEF_FIELD(level));
}

void MsgActiveGun::Describe(Keys<MsgActiveGun>& k) {
    REEF_OPTIONAL(gameId, userId, crgId);
    k.Required("crgIds", REEF_FIELD(activeGuns));
    // The server's order is not relied on; sorting here keeps the ascending order that the record
    // promises.
    k.Then([](MsgActiveGun& msg, const Json&) { std::ranges::sort(msg.activeGuns); });
}

}  // namespace reef
