/*
 * Fetches values from the game's features at the moment of each call, so the request builders need
 * not include those features and no copy can go stale. Most functions only read; TakeNewRoomFlag
 * and ResetCouponChain change what they touch, and ShareFrom lets the caller do so.
 */
#include "net/requests/sources.h"

#include "activities/battle_events/arena.h"
#include "activities/chance/mini_game.h"
#include "battle/engine/nian_monster.h"
#include "battle/engine/play.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "lobby/rooms/unlock_fish_room_box.h"
#include "platform/share/share_mgr.h"
#include "store/purchase/store_ex.h"
#include "ui/red_dots/game_notify.h"

namespace reef::NetSender::Sources {

// Reads and clears in one step, so a second call returns false until the flag is set again.
bool TakeNewRoomFlag() { return std::exchange(UnlockFishRoomBox::isUnlockNewRoom, false); }

bool WantsReport(std::string_view module) {
    const auto& stored = GameNotify::Inst().notifyList;
    // Looking up with find leaves the store untouched; a module it does not hold counts as not
    // wanting a report.
    const auto entry = stored.find(module);
    return entry != stored.end() && entry->second._report;
}

std::string& ShareFrom() { return ShareMgr::inst().curShareFrom; }

void ResetCouponChain() { StoreEx::Reset(); }

std::optional<bool> IsSkillFury() { return Game::play ? std::optional(Game::play->isSkillFury) : std::nullopt; }

std::optional<int> LaserSkillId() {
    // Either the player list or the player's own entry may be missing, and both cases end as an
    // empty result.
    const Shared<PlayerInfo> me = Game::players ? Game::players->me() : nullptr;
    return me ? std::optional(me->laserSkillId) : std::nullopt;
}

int MiniGameCardId() { return MiniGame::cardId; }

std::string BigNianVersion() { return NianMonster::bigNianVersion; }

std::optional<int> ArenaRoomId() {
    // The first match's room stands for the whole arena. The empty check must come first, since
    // front() on an empty list is undefined.
    return Arena::matchList.empty() ? std::nullopt : std::optional(Arena::matchList.front().rid);
}

std::optional<std::string> ArenaType() {
    return Arena::arenaInfo ? std::optional(Arena::arenaInfo->type) : std::nullopt;
}

}  // namespace reef::NetSender::Sources
