/*
 * Plays a server seat on behalf of the client that hosts it. Between Fire and FireStop a timer
 * runs Update, which picks an aim and passes it through FireOne to SendShot, while skill steps go
 * out through SendSkill. Event handlers report hits, relay laser hits and follow lock changes.
 * Each path that sends checks IsHostedHere first, so the other clients keep the same Robot but
 * stay silent.
 */
#include "battle/engine/robots/robot.h"

#include "battle/engine/battle_world.h"
#include "battle/engine/fish/fish_node.h"
#include "battle/engine/position.h"
#include "battle/engine/wing_effects.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/battle_ids.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/skill_events.h"
#include "core/utils/server_clock.h"
#include "engine/anim/timers.h"
#include "engine/base/random.h"
#include "net/net_center.h"
#include "net/net_sender.h"
#include "player/me.h"

namespace reef {
namespace {

constexpr float kUpdateSeconds = 1.f / 60;
constexpr float kShortestAimSeconds = 3.5f, kLongestAimSeconds = 13;
enum FireType { kAtRandom, kLocked, kLockedToo };

}  // namespace

Robot::Robot(int64_t robotId, int seatId) : robotId(robotId), seatId(seatId) {
    EventCenter::Listen(Events::INNER_BULLET_HIT_FISH, this, &Robot::OnBulletHitFish);
    EventCenter::Listen(RobotEvent::EVT_ROBOT_FIRE_VERIFY, this, &Robot::OnFireVerify);
    EventCenter::Listen(RobotEvent::EVT_ROBOT_LASER_HIT_FISH, this, &Robot::OnLaserHitFish);
    EventCenter::Listen(Events::SET_LOCK_STAT, this, &Robot::OnLockStat);
    EventCenter::Listen(Events::FISH_DIE, this, &Robot::OnFishDie);
    NetCenter::Listen("drill_get", this, &Robot::OnDrillGet);
}

// Keeps shots off the border: with a half size of 568 by 320, x lies within 426 and y within 256
// of the centre.
Vec2 Robot::GetRandomFirePos() {
    const Vec2 reach(Position::halfUIWidth * 3 / 4, Position::halfUIHeight * 4 / 5);
    return {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)};
}

bool Robot::IsHostedHere() const { return hostUserId == Me::userId; }

// Looked up anew on each use, because the player can leave while timers and listeners still run.
// Callers must handle null.
Shared<PlayerInfo> Robot::Player() const { return Game::players ? Game::players->Get(robotId) : nullptr; }

// The timers start on every client that gets the order. Update checks the host at each tick, so a
// change of host during a burst takes effect at once.
void Robot::Fire(int type, float seconds) {
    fireType = type;
    Timers::Every(kUpdateSeconds, {this, &Robot::Update});
    Timers::After(seconds, {this, &Robot::FireStop});
}

void Robot::FireStop() {
    // An early stop must also drop the pending stop, or it would cut the next burst short.
    Timers::Remove({this, &Robot::FireStop});
    Timers::Remove({this, &Robot::Update});
    curLockFishId = 0;
    // Zero makes RefreshFirePos choose a new point at its next call.
    lastGetPosTime = 0;
    idAllocator.Reset();
    EventCenter::Trigger(Events::BATTERY_UNLOCK_FISH, {seatId});
}

void Robot::Update() {
    if (!IsHostedHere() || !Game::playing) return;
    const Shared<PlayerInfo> player = Player();
    if (!player) return FireStop();
    const PlayerInfo::WeaponInfo& weapon = *player->curWeapon;
    // The timer keeps running, so firing resumes by itself once the gold covers the cost or the
    // weapon is within the player's maximum.
    if (player->gold < weapon.costGold || weapon.weaponId > player->maxWeapon->weaponId) return;
    RefreshFirePos();
    const int64_t interval = IsWingSpeedUp() ? kWingFireMs : static_cast<int64_t>(weapon.interval * 1000);
    // The timer ticks faster than the weapon fires. With an interval of 0.2 s and a shot at 1000
    // ms, ticks before 1200 ms end here.
    if (Utils::Tick() < lastCacheTime + interval) return;

    if (fireType == kAtRandom) {
        FireOne(*player, firePos);
    } else if (fireType == kLocked || fireType == kLockedToo) {
        curLockFishId = player->lockFishId = FindLockFishId();
        FireOne(*player, BattleWorld::Current()->GetFishPosUI(curLockFishId));
    }
}

void Robot::RefreshFirePos() {
    // Drawn again at each call, so an aim lasts at least 3.5 s and at most about 13 s while ticks
    // continue. At an age of 5 s, one call replaces it with a chance of 1.5 in 9.5.
    const float patience = Random::Range(kShortestAimSeconds, kLongestAimSeconds);
    if (lastGetPosTime != 0 && static_cast<float>(Utils::Tick() - lastGetPosTime) <= patience * 1000) return;
    firePos = GetRandomFirePos();
    lastGetPosTime = Utils::Tick();
}

// The bullet appears when the server's broadcast comes back, like any other seat's.
void Robot::FireOne(const PlayerInfo& player, Vec2 aim) {
    BulletManager& queues = *Game::bulletManager;
    // Ready and flying bullets count together. At the limit the seat's queues are emptied instead
    // of firing, and since lastCacheTime is untouched, the next tick can shoot.
    if (queues.GetReadyLength(seatId) + queues.GetFireLength(seatId) >= BulletQueue::maxBullet)
        return queues.Reset(seatId);
    lastCacheTime = Utils::Tick();
    // The id stays taken until OnBulletHitFish frees it or FireStop resets the allocator.
    SendShot(player, aim, idAllocator.Alloc());
}

void Robot::SendShot(const PlayerInfo& player, Vec2 aim, int bulletId) const {
    // Fractions in the table's orientation mean the same point to clients with another canvas size
    // or a turned view.
    const Vec2 at = Position::Value2PercentUI(aim);
    NetCenter::FireVerify({Me::userId, Game::tableId, seatId, player.curWeapon->weaponId, at.x, at.y, bulletId});
}

void Robot::SendSkill(std::string_view step, int skillId, std::string_view key, const Json& value) const {
    if (!IsHostedHere()) return;
    NetSender::JObjectWrapper request = NetSender::WrapTableMsg("table_call", "skill", seatId);
    NetSender::Send(request.SetParam({{"subAction", step}, {"skillId", skillId}}).SetParam(key, value));
}

int Robot::FindLockFishId() const {
    if (!Game::playing || !BattleWorld::Current()) return 0;
    const std::vector<Ref<FishNode>> seen = BattleWorld::Current()->GetFishesInScreen();
    // A target still on screen is kept, so the server hears of a lock only when a new fish is
    // chosen.
    for (const Ref<FishNode>& fish : seen) {
        if (fish->fishId == curLockFishId) return curLockFishId;
    }
    const int best = RichestOf(seen);
    SendSkill("fish", SkillId::LOCK, "fId", best);
    return best;
}

void Robot::UseSkill(int skillId) {
    if (skillId < SkillId::LASER1 || skillId > SkillId::NBOMB) return;
    // A robot that has not fired yet has no aim, and would otherwise use the skill at the centre.
    RefreshFirePos();
    const Vec2 at = Position::Value2PercentUI(firePos);
    SendSkill("shot", skillId, "loc", Json::Array({at.x, at.y}));
}

void Robot::OnBulletHitFish(const Args& args) {
    const Shared<PlayerInfo> player = Player();
    if (!player || player->seatId != args.Int(0) || !IsHostedHere()) return;
    const int bulletId = args.Int(1);
    const auto direction = args.Get<Vec2>(3);
    // Only the host gets here, as only its allocator handed the id out.
    idAllocator.Free(bulletId);
    Game::bulletManager->RemoveFired(player->seatId, bulletId);
    NetCenter::CatchVerify({Me::userId, Game::tableId, player->seatId, bulletId, player->curWeapon->weaponId,
                            args.Int(2), direction.x, direction.y});
}

// Sends a shot whose bullet id and aim the event's sender chose, without the gold, interval and
// queue checks of Update and FireOne.
void Robot::OnFireVerify(const Args& args) {
    if (args.Long(0) == robotId && IsHostedHere() && Player()) SendShot(*Player(), args.Get<Vec2>(2), args.Int(1));
}

void Robot::OnLaserHitFish(const Args& args) {
    if (args.Int(2) == seatId) SendSkill("penetrate", args.Int(0), "fId", args.Int(1));
}

void Robot::OnDrillGet(const Json& message) {
    if (message.At("result").Int("seatId") == seatId) FireStop();
}

void Robot::OnLockStat(const Args& args) {
    if (args.Int(0) != seatId) return;
    const bool on = args.Bool(1);
    curLockFishId = on ? FindLockFishId() : 0;
    fireType = on ? kLocked : kAtRandom;
    if (!on && Player()) Player()->lockFishId = 0;
}

void Robot::OnFishDie(const Args& args) {
    if (args.Int(0) != curLockFishId || !Game::bulletManager) return;
    // The lock is already 0 when RemoveCache runs, so the next locked shot looks for another fish.
    Game::bulletManager->RemoveCache(seatId, std::exchange(curLockFishId, 0));
}

}  // namespace reef
