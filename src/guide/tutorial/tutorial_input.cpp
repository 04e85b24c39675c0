/*
 * Queues the player's shots in the tutorial and settles their hits on the client. Presses, auto
 * fire and homing lead to CacheFire; a hit comes back through OnOwnHit, which decides the catch,
 * announces it and then lets the fish die. The lock class supplies the target by writing the
 * player's lockFishId, which Update reads for the next shot.
 */
#include "guide/tutorial/tutorial_input.h"

#include "battle/engine/battle_world.h"
#include "battle/engine/play.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/battle_ids.h"
#include "config/fish.h"
#include "core/events/battle_events.h"
#include "core/events/skill_events.h"
#include "core/utils/server_clock.h"
#include "engine/base/random.h"
#include "guide/tutorial/game_single_mode.h"

namespace reef {
namespace {

constexpr float kShotInterval = 0.2f;
constexpr int64_t kQueueGapMs = 166;
constexpr float kLeastChance = 0.1f, kDiamondChance = 0.5f;
constexpr int64_t kUnknownFishCoins = 100;

Config::Row<Config::Fish> RowOf(int fishId) { return Config::GetFish(BattleWorld::Current()->GetFishResID(fishId)); }

}  // namespace

void SkillFireSingleMode::OnEnable() {
    SkillFire::OnEnable();
    inst = this;
    Hear(Events::FIRE_ALLOW, [](const Args& args) {
        if (args.Int(0) == Game::seatId) allowFire = args.Bool(1);
    });
}

void SkillFireSingleMode::OnDisable() {
    SkillFire::OnDisable();
    // The permission is static and outlives the component, so a refusal still in force must not
    // reach the next one.
    allowFire = true;
}

void SkillFireSingleMode::OnTouchEnd() {
    if (inst) inst->isHold = false;
}

bool SkillFireSingleMode::OnTouchBegin(Vec2 point) {
    if (!Game::play || Game::play->IsHoming() || !allowFire) return false;
    Game::play->lastFirePtUI = point;
    isHold = true;
    // A press queues its shot without waiting for the gap that Update keeps, and with 0 for no
    // target.
    CacheFire(0, kShotInterval);
    return true;
}

void SkillFireSingleMode::Update() {
    if (!Game::playing || !allowFire) return;
    const Play& play = *Game::play;
    if (!(isHold || play.isSkillAuto || play.IsHoming()) || Utils::Tick() < lastCacheTime + kQueueGapMs) return;
    const int fishId = play.isSkillLock ? Game::players->me()->lockFishId : 0;
    // With the lock on but no fish chosen, nothing is queued until there is a target.
    if (!play.isSkillLock || fishId > 0) CacheFire(fishId, kShotInterval);
}

bool SkillFireSingleMode::GetFireResult(int fishId) {
    // The guide's three fish follow their switches and not chance, so each dies only when the
    // guide lets it.
    if (fishId == GameSingleMode::kGoldFishId) return goldFishDie;
    if (fishId == GameSingleMode::kHammerFishId) return HammerFishDie;
    if (fishId == GameSingleMode::kBossId) return bossDie;
    const auto row = RowOf(fishId);
    // The chance is 1 / score, but at least 0.1: a score of 5 gives 0.2, and a score of 50 is
    // raised from 0.02 to 0.1. A score of 0 is a sure catch, tested before the division, and a
    // fish without a row is never caught.
    return row && (row->score == 0 || Random::Value() < std::max(1 / static_cast<float>(row->score), kLeastChance));
}

int64_t SkillFireSingleMode::GetCoinCount(int fishId) {
    const auto row = RowOf(fishId);
    // Widened before the multiplication so that a high score times a high cost cannot overflow an
    // int. A score of 20 at a cost of 50 pays 1000.
    return row ? int64_t{row->score} * Game::players->me()->curWeapon->costGold : kUnknownFishCoins;
}

void SkillFireSingleMode::OnOwnHit(int bulletId, int fishId, Vec2 direction) {
    // A bullet that was on its way to a fish may report a hit as that fish dies.
    if (fishId == lastCaught || !BattleWorld::Current()->GetFishNode(fishId) || !GetFireResult(fishId)) return;
    // Remembered before the payout, so that a late second hit on this fish is dropped and not paid
    // again.
    lastCaught = fishId;

    std::vector<MsgCommonItem> items{{GameSingleMode::kCoinItem, GetCoinCount(fishId)}};
    if (GameSingleMode::dropDiamond && Random::Value() > kDiamondChance)
        items.push_back({GameSingleMode::kDiamondItem, Random::Range(1, 3)});
    constexpr bool kToCannon = true;
    constexpr int kNoBox = 0;
    // Announced before FishDie, while the fish is still in the world.
    EventCenter::Trigger(Events::CATCH_SUCCESS, {DieReason::CATCH, Game::seatId, bulletId, fishId, items,
                                                 Game::players->me()->curWeapon->weaponId, kToCannon, kNoBox});
    BattleWorld::Current()->FishDie(fishId, DieReason::CATCH, Game::seatId, items, direction);
}

void SkillLockSingleMode::OnEnable() {
    SkillLock::OnEnable();
    // A fish that leaves the screen is handled like one that died.
    Hear(Events::INNER_FISH_OUT_SCREEN, [this](const Args& args) { OnFishDie(args); });
}

bool SkillLockSingleMode::MayChoose(int fishId) const {
    return SkillLock::MayChoose(fishId) && (forceLockId == 0 || fishId == forceLockId);
}

void SkillLockSingleMode::RequestLock(int fishId) {
    // The target is stored before the event goes out; without a seat, only the event is sent.
    if (const Shared<PlayerInfo> me = Game::players->Get(Game::seatId)) me->lockFishId = fishId;
    EventCenter::Trigger(Events::BATTERY_LOCK_FISH, {Game::seatId, fishId});
}

REEF_COMPONENT(SkillFireSingleMode);
REEF_COMPONENT(SkillLockSingleMode);

}  // namespace reef
