#include "battle/effects/effect_support.h"

#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "battle/protocol/player_info.h"
#include "battle/protocol/seats.h"
#include "core/events/event_center.h"
#include "engine/base/random.h"
#include "player/wallet.h"

namespace reef::Effects {

bool IsOwnSeat(int seatId) { return seatId == Game::seatId; }

Vec2 FirePosition(int seatId) { return Position::GetFirePositionUI(Position::GetRelativeSeat(seatId)); }

Vec2 RewardTarget(int seatId, bool isRecovery) {
    return isRecovery ? FirePosition(seatId) : Position::GetBossScorePanelPositionUI();
}

Vec2 Jitter(Vec2 reach) { return {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)}; }

int SeatMultiple(int seatId, int fallback) {
    const Shared<PlayerInfo> player = Seats::At(seatId);
    return player && player->curWeapon && player->curWeapon->multiple > 0 ? player->curWeapon->multiple : fallback;
}

int BookCredit(int seatId, float seconds, int64_t count, int itemId) {
    return IsOwnSeat(seatId) ? HandlerPlayerProperty::Inst().RegisterPropertyEvent(seconds, count, itemId) : 0;
}

void CommitCredit(int evtId) { EventCenter::Trigger(PropertyEvents::event_add_property, {evtId}); }

}  // namespace reef::Effects
