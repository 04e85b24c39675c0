// The server's verdicts on shots and hits.

#include "activities/tasks/newbie_reward.h"
#include "battle/effects/settle_box.h"
#include "battle/engine/battle_world.h"
#include "battle/engine/bullets/bullet_manager.h"
#include "battle/engine/paths/fish_manager.h"
#include "battle/engine/position.h"
#include "battle/protocol/catch_records.h"
#include "battle/protocol/game.h"
#include "battle/protocol/player_info.h"
#include "battle/protocol/seats.h"
#include "config/battle_ids.h"
#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "core/events/battle_events.h"
#include "core/events/boss_events.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/logging.h"
#include "net/handler.h"
#include "net/net_center.h"
#include "player/me.h"
#include "player/wallet.h"

namespace reef::Handler {
namespace {

/// A shot is paid for only once it is accepted, so a refusal has nothing to give back.
void OnMsgFireResponse(const MsgFireResponse& msg) {
    // Stands before the refusal check, so a refused shot counts for this report as well.
    BI::Inst().ReportBiJustOnce(BIEvents::GAME_FIRE);
    if (msg.reason != 0) {
        if (const Ref<BattleWorld> world = BattleWorld::Current()) world->BulletDie(Game::seatId, msg.bulletId);
        return;
    }
    // With nobody at the own seat, none of the balances below is touched.
    const Shared<PlayerInfo> me = Seats::At(Game::seatId);
    if (!me) return;
    // The two amounts differ in kind: totalGold is the balance after the shot and replaces the old
    // one, while gold is the cost and is subtracted. A shot of 20 from 1000 coins arrives as
    // totalGold 980 and gold 20.
    me->gold = msg.totalGold;
    Me::SetGold(msg.totalGold);
    HandlerPlayerProperty::Inst().SubtractGold(msg.gold);
    EventCenter::Trigger(Events::PLAYER_FIRE_SUCCESS, {Me::userId});
    NewbieReward::OnFireResponse(msg.gold, msg.weaponId);
}

void OnMsgFireBroadcast(const MsgFireBroadcast& msg) {
    const Shared<PlayerInfo> player = Seats::At(msg.seatId);
    // Game::Init and InitSingleMode create the bullet manager before they set playing, and Release
    // clears playing first, so this check also covers the use of Game::bulletManager below.
    if (!Game::playing || !player) return;
    // The own seat's coins are settled by OnMsgFireResponse, so a broadcast of an own shot leaves
    // them alone.
    if (msg.seatId != Game::seatId) {
        player->gold = msg.gold;
        EventCenter::Trigger(Events::EVT_GOLD_INFO_CHG, {player->userId, msg.gold});
    }
    EventCenter::Trigger(Events::EVT_ARENA_SUB_BULLET, {msg.seatId});
    // Needs a seated player to hold a curWeapon; PlayerInfo's constructor from a table entry
    // creates one. The aim arrives as fractions of the UI size and is converted here.
    Game::bulletManager->Cache(msg.seatId, msg.bulletId, player->isFury, *player->curWeapon, player->fireInterval(),
                               player->lockFishId, Position::Percent2ValueUI(msg.x, msg.y));
}

void OnMsgCatchSuccess(const MsgCatchSuccess& msg) {
    // Every listener places the catch's flights at its seat; a catch at no seat is refused before any of them runs.
    if (!Seats::IsValid(msg.seatId)) Fail("a catch names seat {}", msg.seatId);
    if (msg.seatId == Game::seatId && msg.boxId > 0) GameEffectSettleBox::AddSettleBox(msg.boxId);

    // Listeners still find the fish alive, to start its rewards from where it is.
    constexpr bool kToCannon = true;
    EventCenter::Trigger(Events::CATCH_SUCCESS, {DieReason::CATCH, msg.seatId, msg.bulletId, msg.fishId, msg.items,
                                                 msg.weaponId, kToCannon, msg.boxId});
    // Without a world the listeners have still been told of the catch; just the fish's death is
    // skipped.
    if (const Ref<BattleWorld> world = BattleWorld::Current())
        world->FishDie(msg.fishId, DieReason::CATCH, msg.seatId, msg.items, {msg.dirx, msg.diry});
}

void OnMsgCatchFailed(const MsgCatchFailed& msg) {
    // A failed catch changes no state here, and reasons other than kInvalidFish pass without a log
    // line.
    if (msg.reason == MsgCatchFailed::kInvalidFish)
        GameLogger::LogWarningFormat("invalid fish: {0}, {1}", msg.fishId, msg.bulletId);
}

void OnMsgKilledFishes(const MsgKilledFishes& msg) {
    // Empty between tables, and InitSingleMode fills fishManagerSingleMode instead of this one.
    if (!Game::fishManager) return;
    Game::fishManager->DeleteByFishIds(msg.fishes);
    if (const Ref<BattleWorld> world = BattleWorld::Current()) {
        // These fish leave with DieReason::Run and without a seat or items, unlike the catch
        // above, which passes both.
        for (const int fishId : msg.fishes) world->FishDie(fishId, DieReason::Run);
    }
}

void OnMsgRoundCatchGain(const MsgRoundCatchGain& msg) {
    EventCenter::Trigger(Events::BOSS_CATCH_ROUND, {msg.fId, msg.round, msg.chip, msg.catchFishes});
}

}  // namespace

REEF_HANDLERS(InitPlay) {
    // The names must match the REEF_REPLY entries for the same record types, down to spelling:
    // "killedFishes" further below is written without underscores, unlike its neighbours.
    NetCenter::Listen("fire_response", &OnMsgFireResponse);
    NetCenter::Listen("fire_broadcast", &OnMsgFireBroadcast);
    NetCenter::Listen("catch_success", &OnMsgCatchSuccess);
    NetCenter::Listen("catch_failed", &OnMsgCatchFailed);
}

REEF_HANDLERS(InitPlayBoss) { NetCenter::Listen("round_catch_gain", &OnMsgRoundCatchGain); }

REEF_HANDLERS(InitPlayLanternFish) { NetCenter::Listen("killedFishes", &OnMsgKilledFishes); }

}  // namespace reef::Handler
