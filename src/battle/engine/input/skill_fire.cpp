/*
 * Turns a held touch, the auto mode or a followed fish into queued shots for the own seat, and
 * reports the hits of its bullets to the server. A touch queues its first shot at once; Update
 * adds the next ones at the fire interval while the touch or a mode lasts. Both go through
 * CacheFire, which stamps the shared time that Update measures from. A FIRE_ALLOW event for the
 * seat shuts or opens touches and Update together.
 */
#include "battle/engine/input/skill_fire.h"

#include "activities/battle_events/arena.h"
#include "battle/engine/battle_world.h"
#include "battle/engine/bullets/bullet_manager.h"
#include "battle/engine/input/auto_fire.h"
#include "battle/engine/play.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/fish.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/utils/server_clock.h"
#include "net/requests/table.h"
#include "player/logic.h"
#include "player/me.h"
#include "player/wallet.h"

namespace reef {
namespace {

// Seconds, passed along with the shot that a touch queues in place of the seat's own fire
// interval.
constexpr float kTapInterval = 0.2f;
constexpr int kLastPlainFishType = 3;

}  // namespace

void SkillFire::OnEnable() {
    listener.onTouchBegin = {this, &SkillFire::OnTouchBegin};
    listener.onTouchMove = {this, &SkillFire::OnTouchMove};
    listener.onTouchEnd = [this] { isHold = false; };
    TouchEngine::Add(listener);
    Hear(Events::INNER_BULLET_HIT_FISH, &SkillFire::OnBulletHitFish);
    Hear(Events::FIRE_ALLOW, &SkillFire::OnFireAllow);
}

void SkillFire::OnDisable() {
    TouchEngine::Remove(listener);
    ListeningComponent::OnDisable();
    // allowFire is static and outlasts this component. Left false, it would keep the next one from
    // firing.
    allowFire = listener.enable = true;
    isHold = false;
}

bool SkillFire::OnTouchBegin(Vec2 point) {
    // Refusing the touch leaves the listener's pass false, so TouchEngine sends it neither the
    // moves nor the end.
    if (!Game::play || Game::play->IsHoming() || !Logic::CanFire()) return false;
    Game::play->lastFirePtUI = point;
    isHold = true;
    CacheFire(0, kTapInterval);
    return true;
}

void SkillFire::OnTouchMove(Vec2 point) {
    if (!Game::play) return;
    Game::play->lastFirePtUI = point;
    if (!Game::play->IsHoming()) EventCenter::Trigger(Events::ROTATE_BATTERY, {Me::userId, point});
}

void SkillFire::CacheFire(int fishId, float interval) {
    // Returning before the time is stamped lets Update try again in the next frame instead of
    // waiting out another interval.
    if (Game::bulletManager->GetReadyLength(Game::seatId) > 0) return;
    lastCacheTime = Utils::Tick();
    Game::bulletManager->CacheLocal(Game::seatId, Game::play->isSkillFury, *Game::players->me()->curWeapon, interval,
                                    fishId);
}

bool SkillFire::MayKeepFiring() {
    if (Arena::IsOutOfBullets()) return false;
    // A special weapon ends the hold itself, so the finger must come down anew afterwards. The
    // other refusals leave isHold alone, and firing goes on once they pass.
    if (Game::play->HoldsSpecialWeapon()) return isHold = false;
    const Shared<PlayerInfo> me = Game::players->me();
    return HandlerPlayerProperty::Inst().gold >= me->curWeapon->costGold &&
           me->curWeapon->weaponId <= me->maxWeapon->weaponId && !AutoFire::pauseAutoFire;
}

void SkillFire::Update() {
    const Shared<PlayerInfo> me = Game::playing && allowFire ? Game::players->me() : nullptr;
    if (!me) return;
    const Play& play = *Game::play;
    if (!(isHold || play.isSkillAuto || play.IsHoming()) || !MayKeepFiring()) return;
    const float interval = me->fireInterval();
    // The interval is in seconds and the clock counts thousandths: after a shot at tick 1000, an
    // interval of 0.25 allows the next at 1250.
    if (Utils::Tick() < lastCacheTime + static_cast<int64_t>(interval * 1000)) return;

    if (play.IsHoming() && me->lockFishId > 0) {
        CacheFire(me->lockFishId, interval);
    } else if (play.isSkillLock ? play.isSkillAuto : !play.isSkillFury) {
        CacheFire(0, interval);
    }
}

void SkillFire::OnBulletHitFish(const Args& args) {
    if (!Game::playing || args.Int(0) != Game::seatId) return;
    Game::bulletManager->RemoveFired(Game::seatId, args.Int(1));
    OnOwnHit(args.Int(1), args.Int(2), args.Get<Vec2>(3));
}

// The frame names the weapon of this moment, which need not be the one that fired.
void SkillFire::OnOwnHit(int bulletId, int fishId, Vec2 direction) {
    const auto row = Config::GetFish(BattleWorld::Current()->GetFishResID(fishId));
    // Type 3 still goes to CatchVerify and type 4 to CatchVerify2. A fish whose config row is not
    // found counts as plain.
    const auto report = row && row->fishType > kLastPlainFishType ? NetSender::CatchVerify2 : NetSender::CatchVerify;
    report(bulletId, Game::players->me()->curWeapon->weaponId, fishId, direction.x, direction.y);
}

void SkillFire::OnFireAllow(const Args& args) {
    if (args.Int(0) != Game::seatId) return;
    allowFire = listener.enable = args.Bool(1);
    // TouchEngine skips a disabled listener, so the end of the current touch may never arrive.
    // Without this, firing would start again by itself once allowed.
    isHold = false;
}

REEF_COMPONENT(SkillFire);

REEF_EXPOSE(SkillFire, s) {
    s.Variable("allowFire", &SkillFire::allowFire);
    s.Variable("isSuperFury", &SkillFire::isSuperFury);
}

}  // namespace reef
