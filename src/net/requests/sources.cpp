#include "net/requests/sources.h"

#include "battle/engine/play.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"

namespace reef::NetSender::Sources {

bool TakeNewRoomFlag() {
    // TODO(new-room offer): return std::exchange(UnlockFishRoomBox::isUnlockNewRoom, false)
    return false;
}

bool WantsReport(std::string_view) {
    // TODO(red dots): look the module up in GameNotify and return its report flag
    return false;
}

std::string& ShareFrom() {
    // TODO(share): return ShareMgr's curShareFrom
    static std::string from;
    return from;
}

void ResetCouponChain() {
    // TODO(store): StoreEx::Reset()
}

std::optional<bool> IsSkillFury() { return Game::play ? std::optional(Game::play->isSkillFury) : std::nullopt; }

std::optional<int> LaserSkillId() {
    const Shared<PlayerInfo> me = Game::players ? Game::players->me() : nullptr;
    return me ? std::optional(me->laserSkillId) : std::nullopt;
}

int MiniGameCardId() {
    // TODO(mini-games): MiniGame's cardId
    return 0;
}

std::string BigNianVersion() {
    // TODO(world boss): NianMonster's bigNianVersion
    return {};
}

std::optional<int> ArenaRoomId() {
    // TODO(arena): the room id of the first entry of Arena's matchList
    return std::nullopt;
}

std::optional<std::string> ArenaType() {
    // TODO(arena): the type of Arena's arenaInfo, when there is one
    return std::nullopt;
}

}  // namespace reef::NetSender::Sources
