// Summon, lock, fury and freeze, of any seat. Costs and cooldowns are the skill buttons' business. A negative reason
// starts every skill but the summon.

#include "battle/effects/game_effect.h"
#include "battle/engine/battle_world.h"
#include "battle/engine/paths/fish_manager.h"
#include "battle/engine/play.h"
#include "battle/protocol/game.h"
#include "battle/protocol/player_info.h"
#include "battle/protocol/seats.h"
#include "battle/protocol/skill_records.h"
#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "core/events/skill_events.h"
#include "net/handler.h"
#include "net/net_center.h"
#include "player/me.h"
#include "player/wallet.h"

namespace reef::Handler {
namespace {

/// The play state knows only the own player's skills, not those of a robot that this client hosts.
void SetOwnFlag(const PlayerInfo& player, bool Play::*flag, bool on) {
    // The member pointer selects the flag, so lock and fury share this one test for the own player
    // and for an existing play state.
    if (player.userId == Me::userId && Game::play) (*Game::play).*flag = on;
}

void OnMsgSkillSummon(const MsgSummon& msg) {
    if (msg.reason != 0) return Seats::ShowRefusal(msg.seatId, msg.str);
    // The summon's flight starts at the seat's cannon, so a summon at no seat shows nothing.
    if (Seats::IsValid(msg.seatId))
        EventCenter::Trigger(Events::SKILL_SUMMON, {msg.seatId, msg.groupId, msg.isUseDiamond});
}

void OnMsgSkillLockBegin(const MsgLockUse& msg) {
    if (msg.reason > 0) return Seats::ShowRefusal(msg.seatId, msg.str);
    const Shared<PlayerInfo> player = Seats::At(msg.seatId);
    // Without a play state the whole start is dropped, events and sound included, and not just the
    // own flag.
    if (!player || !Game::play) return;
    SetOwnFlag(*player, &Play::isSkillLock, true);
    EventCenter::Trigger(Events::SET_LOCK_STAT, {msg.seatId, true, msg.isUseDiamond});
    if (GameEffect::inst) GameEffect::inst->LockEffect(msg.seatId);
    Audio::PlayEffect("lock");
}

/// Lock and fury share one target.
void OnMsgSkillLockFish(const MsgLockFish& msg) {
    const Shared<PlayerInfo> player = Seats::At(msg.seatId);
    if (!player) return;
    // The target stays on the record because OnMsgPlayerEnter sends the own one again when
    // somebody sits down. There 0 means that nothing is locked.
    player->lockFishId = msg.fId;
    EventCenter::Trigger(Events::BATTERY_LOCK_FISH, {msg.seatId, msg.fId});
}

void OnMsgSkillLockEnd(const MsgLockRelease& msg) {
    const Shared<PlayerInfo> player = Seats::At(msg.seatId);
    if (!player) return;
    SetOwnFlag(*player, &Play::isSkillLock, false);
    // Fury still needs the shared target. If a lock on fish 57 ends during fury, lockFishId stays
    // 57 and the lock effect stays up; OnMsgSkillFuryEnd then resets the target to 0.
    if (!player->isFury) {
        player->lockFishId = 0;
        if (GameEffect::inst) GameEffect::inst->UnLockEffect(msg.seatId);
    }
    EventCenter::Trigger(Events::SET_LOCK_STAT, {msg.seatId, false, false});
    EventCenter::Trigger(Events::BATTERY_UNLOCK_FISH, {msg.seatId});
}

void OnMsgSkillFuryBegin(const MsgLockUse& msg) {
    if (msg.reason > 0) return Seats::ShowRefusal(msg.seatId, msg.str);
    const Shared<PlayerInfo> player = Seats::At(msg.seatId);
    if (!player) return;
    // Kept on the record for every seat, own or not, because OnMsgSkillLockEnd consults it for
    // whichever seat releases its lock.
    player->isFury = true;
    SetOwnFlag(*player, &Play::isSkillFury, true);
    EventCenter::Trigger(Events::SET_FURY_STAT, {msg.seatId, true, msg.isUseDiamond});
    if (GameEffect::inst) GameEffect::inst->FuryEffect(msg.seatId);
}

void OnMsgSkillFuryEnd(const MsgLockRelease& msg) {
    const Shared<PlayerInfo> player = Seats::At(msg.seatId);
    if (!Game::playing || !player) return;
    // Target and fury are cleared before the events go out, so a listener that looks up the record
    // finds it already released.
    player->lockFishId = 0;
    player->isFury = false;
    SetOwnFlag(*player, &Play::isSkillFury, false);
    EventCenter::Trigger(Events::SET_FURY_STAT, {msg.seatId, false, false});
    if (GameEffect::inst) GameEffect::inst->UnFuryEffect(msg.seatId);
    EventCenter::Trigger(Events::BATTERY_UNLOCK_FISH, {msg.seatId});
}

// A freeze holds the whole table, so no player record is looked up. The seat only serves the
// refusal and the event.
void OnMsgSkillFreezeBegin(const MsgFreeze& msg) {
    if (msg.reason > 0) return Seats::ShowRefusal(msg.seatId, msg.str);
    // The local share keeps the play state alive to the end of the handler, even if a listener
    // causes Game::play to be replaced.
    const Shared<Play> play = Game::play;
    if (!Game::fishManager || !play) return;
    Game::fishManager->Freeze(msg.frozenTime);
    play->isSkillFrozen = true;
    // With freezes at 100 and 104 and a release at 110, the start stays 100, and the release
    // accounts for 10 seconds, not 6.
    if (play->frozenBgnTime == 0) play->frozenBgnTime = msg.frozenTime;  // a second freeze only prolongs the first
    EventCenter::Trigger(Events::EVT_FREEZE, {msg.seatId, msg.frozenTime, msg.isUseDiamond});
    // The freeze effect depends on a current world, whereas the event and the sound go out without
    // one.
    if (const Ref<BattleWorld> world = BattleWorld::Current()) {
        world->Freeze();
        if (GameEffect::inst) GameEffect::inst->FreezeEffect();
    }
    Audio::PlayEffect("freeze");
}

void OnMsgSkillFreezeEnd(const MsgFreezeRelease& msg) {
    const Shared<Play> play = Game::play;
    if (!Game::playing || !Game::fishManager || !play) return;
    // The fish are held back by the length of the freeze, so one whose start is unknown must count as no time at all.
    const bool knowsStart = play->frozenBgnTime != 0;
    // With neither a start nor the frozen flag there is nothing to undo. Once a release has
    // cleared both, a repeated one ends here and cannot shift the fish a second time.
    if (!knowsStart && !play->isSkillFrozen) return;
    // If the table is frozen but the start is 0, a release at 110 gives a begin of 110 and so a
    // span of zero.
    const double begin = knowsStart ? play->frozenBgnTime : msg.releaseTime;

    // Schedule, listeners and world must all get the same pair of times, or they would disagree on
    // how long the fish stood still.
    Game::fishManager->Unfreeze(begin, msg.releaseTime);
    EventCenter::Trigger(Events::EVT_UNFREEZE, {begin, msg.releaseTime});
    if (const Ref<BattleWorld> world = BattleWorld::Current()) {
        world->Unfreeze(begin, msg.releaseTime);
        if (GameEffect::inst) GameEffect::inst->UnFreezeEffect();
        play->isSkillFrozen = false;
        play->frozenBgnTime = 0;
    }
}

void OnMsgSkillReturn(const MsgSkillReturn& msg) {
    // ReadReturnedItem has already taken the server's offset off the item id, so it must not be
    // subtracted again here.
    HandlerPlayerProperty::Inst().RegisterPropertyEvent(0, msg.item.itemCount, msg.item.itemId);
}

}  // namespace

// The two target messages share a handler because a seat has one target. The two use messages
// share only their record type, since starting a lock and starting fury change different state.
REEF_HANDLERS(InitPlay) {
    NetCenter::Listen("magicLamp", &OnMsgSkillSummon);
    NetCenter::Listen("focus_use", &OnMsgSkillLockBegin);
    NetCenter::Listen("focus_fish", &OnMsgSkillLockFish);
    NetCenter::Listen("focus_release", &OnMsgSkillLockEnd);
    NetCenter::Listen("storm_use", &OnMsgSkillFuryBegin);
    NetCenter::Listen("storm_fish", &OnMsgSkillLockFish);
    NetCenter::Listen("storm_release", &OnMsgSkillFuryEnd);
    NetCenter::Listen("skill_freeze", &OnMsgSkillFreezeBegin);
    NetCenter::Listen("freeze_release", &OnMsgSkillFreezeEnd);
    NetCenter::Listen("skill_return", &OnMsgSkillReturn);
}

}  // namespace reef::Handler
