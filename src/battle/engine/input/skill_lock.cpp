/*
 * Picks the fish that the own lock or fury follows, by a click or by an AUTO_LOCK_FISH event, and
 * asks the server for it. The events of the two skills switch the click listener on and off.
 * Choose remembers the fish in touchFishId, marks it and sends the request. The memory is cleared
 * when that fish dies or the component is disabled, not when a skill ends.
 */
#include "battle/engine/input/skill_lock.h"

#include "battle/engine/battle_world.h"
#include "battle/engine/bullets/bullet_manager.h"
#include "battle/engine/input/skill_fire.h"
#include "battle/engine/play.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/skill_events.h"
#include "net/requests/skills.h"
#include "player/logic.h"

namespace reef {

void SkillLock::OnEnable() {
    // Clicks count only while a skill runs, so SwitchOn enables the listener later.
    listener.enable = false;
    // While enabled, this keeps presses and drags from the listeners added earlier. Clicks are not
    // held back by it.
    listener.swallow = true;
    listener.onClick = {this, &SkillLock::OnClick};
    TouchEngine::Add(listener);
    Hear(Events::SET_LOCK_STAT, &SkillLock::OnLockStat);
    Hear(Events::SET_FURY_STAT, &SkillLock::OnFuryStat);
    Hear(Events::FISH_DIE, &SkillLock::OnFishDie);
    Hear(Events::AUTO_LOCK_FISH, &SkillLock::OnAutoLock);
}

void SkillLock::OnDisable() {
    touchFishId = 0;
    TouchEngine::Remove(listener);
    ListeningComponent::OnDisable();
}

bool SkillLock::MayChoose(int /*fishId*/) const {
    // Only clicks are held to this test; SwitchOn and OnAutoLock choose without it.
    return Logic::CanFire() && !Game::play->HoldsSpecialWeapon() && SkillFire::allowFire;
}

void SkillLock::RequestLock(int fishId) { NetSender::LockFish(fishId); }

void SkillLock::Choose(int fishId, bool animated) {
    touchFishId = fishId;
    BattleWorld::Current()->SetFishLockMark(fishId, animated);
    RequestLock(fishId);
}

void SkillLock::OnClick(Vec2 point) {
    if (!Game::playing) return;
    const int fishId = BattleWorld::Current()->GetFishAtPosition(Position::UI2View(point));
    // A click on empty sea keeps the present choice, and one on the chosen fish sends no second
    // request.
    if (!MayChoose(fishId) || fishId == 0 || fishId == touchFishId) return;
    BattleWorld::Current()->ClearFishLockMark();
    // The mark is animated only if no fish was chosen before. That is worked out before Choose
    // overwrites touchFishId.
    Choose(fishId, touchFishId == 0);
}

void SkillLock::SwitchOn() {
    listener.enable = true;
    if (touchFishId == 0) {
        BattleWorld::Current()->SetFishLockMark(0, false);
    } else {
        // The fish kept from an earlier skill is marked and requested anew.
        Choose(touchFishId, true);
    }
}

void SkillLock::SwitchOff() {
    listener.enable = false;
    BattleWorld::Current()->ClearFishLockMark();
}

void SkillLock::OnLockStat(const Args& args) {
    if (args.Int(0) != Game::seatId) return;
    if (args.Bool(1)) {
        SwitchOn();
    } else if (!Game::play->isSkillFury) {
        SwitchOff();
    }
}

void SkillLock::OnFuryStat(const Args& args) {
    if (args.Int(0) != Game::seatId) return;
    if (args.Bool(1)) {
        SwitchOn();
    } else {
        SwitchOff();
    }
}

void SkillLock::OnFishDie(const Args& args) {
    const int fishId = args.Int(0);
    if (fishId != touchFishId || !Game::bulletManager || !Game::players || !Game::play) return;
    // Shots still queued for the dead fish are withdrawn, and lockFishId is cleared here at once,
    // so that SkillFire queues no more for it.
    Game::bulletManager->RemoveCache(Game::seatId, fishId);
    touchFishId = Game::players->me()->lockFishId = 0;
    if (Game::play->IsHoming()) BattleWorld::Current()->SetFishLockMark(0, false, fishId);
}

// A choice heard after the table was left would mark a fish that goes with the table, and ask it for a lock.
void SkillLock::OnAutoLock(const Args& args) {
    if (!Game::playing) return;
    BattleWorld::Current()->ClearFishLockMark();
    // An id of 0 just drops the choice and its mark; no request is sent.
    touchFishId = args.Int(0);
    if (touchFishId > 0) Choose(touchFishId, false);
}

REEF_COMPONENT(SkillLock);

}  // namespace reef
