// The catch of a boss, and the weapons that some fish hand to the seat that caught them.

#include <algorithm>

#include "battle/effects/game_effect.h"
#include "battle/effects/settle_box.h"
#include "battle/engine/battle_world.h"
#include "battle/engine/paths/fish_manager.h"
#include "battle/engine/play.h"
#include "battle/engine/position.h"
#include "battle/hud/weapons/dragon_plate.h"
#include "battle/hud/weapons/drill.h"
#include "battle/hud/weapons/hammer.h"
#include "battle/hud/weapons/palm_strike.h"
#include "battle/hud/weapons/super_bomb.h"
#include "battle/protocol/boss_weapon_records.h"
#include "battle/protocol/game.h"
#include "battle/protocol/player_info.h"
#include "battle/protocol/seats.h"
#include "config/battle_ids.h"
#include "config/item_id.h"
#include "core/events/battle_events.h"
#include "core/events/boss_events.h"
#include "core/events/skill_events.h"
#include "net/handler.h"
#include "net/net_center.h"
#include "player/me.h"
#include "player/wallet.h"

namespace reef::Handler {
namespace {

/// Their rewards go to the boss score panel even when the catch has no rounds.
constexpr int kBossesWithPanel[] = {1411, 1501, 1525, 1526};
// How long the own palm strike's coins may stay pending as a credit.
constexpr float kPalmCreditSeconds = 40;

/// The kind is 0, and the place the origin, for a fish that is not alive.
struct LiveFish {
    int kind = 0;
    Vec2 at{0};
};

// Without a world it gives the same empty answer as for a dead fish, so callers need a single
// test, kind == 0. Call it before Kill, while the fish can still be found.
LiveFish LookUp(int fishId) {
    const Ref<BattleWorld> world = BattleWorld::Current();
    return world ? LiveFish{world->GetFishResID(fishId), world->GetFishPosUI(fishId)} : LiveFish{};
}

// Does nothing when no world is running. The defaults suit fish struck by a weapon; a direct boss
// catch passes its own reason and items.
void Kill(int fishId, int seatId, int reason = DieReason::BOSS_CATCH, const std::vector<MsgCommonItem>& items = {}) {
    if (const Ref<BattleWorld> world = BattleWorld::Current()) world->FishDie(fishId, reason, seatId, items);
}

/// What "inner_skill_explode_fish" says besides the fish and its coins.
struct Blast {
    int seatId = 0, source = 0;
    float scale = 0;
    int weaponId = 0;
    // The weapon strikes keep this default and bossId 0. The phoenix sets both, so that its
    // catches are tied to the boss.
    bool isRecovery = true;
    int bossId = 0;

    void Catch(int fishId, int64_t coins) const {
        // Raised before Kill, while the fish is still in the world. The arguments are matched by
        // position, so their order must agree with what the listeners expect.
        EventCenter::Trigger(Events::INNER_SKILL_EXPLODE_FISH, {DieReason::BOSS_CATCH, seatId, source, fishId, coins,
                                                                scale, weaponId, isRecovery, bossId});
        Kill(fishId, seatId);
    }
};

// Shared by the bomb, drill and hammer, whose messages all carry a seat, a weapon and a map from
// fish id to coins. An empty map does nothing.
void CatchAll(const BossWeaponStrike& strike, int source, float scale) {
    const Blast blast{strike.seatId, source, scale, strike.weaponId};
    for (const auto& [fishId, coins] : strike.items) blast.Catch(fishId, coins);
}

void OnMsgCatchBoss(const MsgCatchBoss& msg) {
    // The rewards fly to the seat's cannon; a catch at no seat is refused before any listener runs.
    if (!Seats::IsValid(msg.seatId)) Fail("a boss catch names seat {}", msg.seatId);
    // Has to be looked up before the Kill below, after which the kind could come back as 0.
    const int kind = LookUp(msg.fId).kind;
    if (kind != 0 && Game::fishManager) Game::fishManager->DeleteByFishResId(kind);
    // True when the catch has no rounds and the boss has no score panel. With rounds 0, kind 1402
    // gives true and kind 1501 false; with rounds 3 both give false.
    const bool isRecovery = msg.rounds == 0 && std::ranges::count(kBossesWithPanel, kind) == 0;
    // Other players' boxes are not added, as settling concerns the own seat.
    if (msg.seatId == Game::seatId) GameEffectSettleBox::AddSettleBox(msg.boxId);

    // The general catch event comes first and carries isRecovery. CATCH_BOSS then adds the rounds,
    // the gain and the whole message for listeners that need the details.
    EventCenter::Trigger(Events::CATCH_SUCCESS,
                         {DieReason::CATCH, msg.seatId, 0, msg.fId, msg.items, msg.weaponId, isRecovery, msg.boxId});
    EventCenter::Trigger(Events::CATCH_BOSS, {DieReason::CATCH, msg.seatId, 0, msg.fId, msg.items, msg.weaponId,
                                              msg.rounds, msg.gain, msg.isCarrierBall, msg.awake_round, msg.max_rounds,
                                              msg.boxId, msg.isDouble, msg.lotteryMultiple, msg});
    // Comes after both events, so they are raised while the boss is still in the world.
    Kill(msg.fId, msg.seatId, DieReason::CATCH, msg.items);
    Game::isBossEvent = true;
}

// Announces the round's coins first and then catches the fish of that round. A fish's coins are
// the count of its first item: an entry for fish 12 whose first item counts 500 becomes Catch(12,
// 500).
void OnMsgPhoenixExplode(const MsgPhoenixExplode& msg) {
    EventCenter::Trigger(Events::BOSS_CATCH_ROUND, {msg.fId, msg.round, msg.chip});
    const Blast blast{.seatId = msg.seatId, .scale = 1, .isRecovery = false, .bossId = msg.fId};
    for (const auto& [fishId, items] : msg.catchFishes) blast.Catch(fishId, items.at(0).itemCount);
}

void OnMsgSbombGet(const MsgSbombGet& msg) {
    const LiveFish boss = LookUp(msg.fishId);
    // The effect starts at the boss's place and needs its kind, so a boss that is no longer alive
    // gets none.
    if (boss.kind == 0 || !GameEffect::inst) return;
    GameEffect::inst->AddEffect<GameEffectBomb>("1402_sbomb_effect")
        ->Init(msg.seatId, boss.at, msg.burstTimes, msg.fishId, boss.kind);
}

void OnMsgSbombLoc(const MsgSbombLoc& msg) { EventCenter::Trigger(Events::SBOMB_LOC, {msg.locs, msg.seatId}); }

// The struck fish are caught before the burst is announced, the other way round from the hammer.
void OnMsgSbombBurst(const MsgSbombBurst& msg) {
    CatchAll(msg, 0, 0);
    EventCenter::Trigger(Events::SBOMB_BURST, {msg.seatId, msg.loc, msg.gain});
}

// The fact is kept twice: on the player found by seat, and on the running game if the user is
// oneself. Going through this one function keeps the two flags in step, and an empty seat is
// passed over.
void SetHoldsDrill(int seatId, int userId, bool holds) {
    if (const Shared<PlayerInfo> player = Seats::At(seatId)) player->isDrill = holds;
    if (userId == Me::userId && Game::play) Game::play->isSkillDrill = holds;
}

void OnMsgDrillGet(const MsgDrillGet& msg) {
    const LiveFish boss = LookUp(msg.fishId);
    // Leaves before the seat check, so a message about a dead boss is ignored whatever seat it
    // names.
    if (boss.kind == 0 || !GameEffect::inst) return;
    // A drill at no seat could neither be aimed nor ended; it is refused before any flag is set.
    if (!Seats::IsValid(msg.seatId)) Fail("a drill names seat {}", msg.seatId);
    // The flags are set before the event and the effect, so both start with the seat already
    // holding the drill.
    SetHoldsDrill(msg.seatId, msg.userId, true);
    EventCenter::Trigger(Events::DRILL_DROP, {msg.seatId});
    GameEffect::inst->AddEffect<GameEffectDrill>("1401_drill_effect")->Init(msg.seatId, boss.at, msg.fishId, boss.kind);
}

// The own drill has left already, when the finger was lifted.
void OnMsgDrillFire(const MsgDrillFire& msg) {
    // A non-zero reason is ignored for any seat. Showing the own shot again would launch the drill
    // twice.
    if (msg.reason != 0 || msg.seatId == Game::seatId) return;
    // The place arrives as percentages and is converted to UI coordinates for the listeners.
    EventCenter::Trigger(Events::DRILL_FIRE, {msg.seatId, Position::Percent2ValueUI(msg.x, msg.y), msg.drillFishId});
}

void OnMsgDrillHit(const MsgDrillHit& msg) {
    // Every hit is announced, but the code below goes on only when isCatched is exactly 1.
    EventCenter::Trigger(Events::DRILL_HIT, {msg.fishId, msg.isCatched});
    if (msg.isCatched != 1) return;
    // The items travel in this event, so Kill gets none and falls back on the BOSS_CATCH reason.
    EventCenter::Trigger(Events::INNER_LASER_HIT_FISH,
                         {DieReason::BOSS_CATCH, msg.seatId, ItemId::DRILL, msg.fishId, msg.items, msg.weaponId});
    Kill(msg.fishId, msg.seatId);
}

void OnMsgDrillOver(const MsgDrillOver& msg) {
    EventCenter::Trigger(Events::DRILL_OVER, {msg.seatId, msg.drillFishId});
}

// Ends what OnMsgDrillGet began. The explosion is announced while the flags are still set, then
// they are cleared, and the struck fish are caught last with the drill as their source.
void OnMsgDrillExplode(const MsgDrillExplode& msg) {
    EventCenter::Trigger(Events::DRILL_EXPLODE,
                         {msg.seatId, Position::Percent2ValueUI(msg.x, msg.y), msg.items, msg.gain, msg.drillFishId});
    SetHoldsDrill(msg.seatId, msg.userId, false);
    CatchAll(msg, ItemId::DRILL, 1);
}

// Needs the lookup for the kind alone; unlike the bomb and the drill, this effect is given no
// place.
void OnMsgHammerGet(const MsgHammerGet& msg) {
    const LiveFish boss = LookUp(msg.fishId);
    if (boss.kind == 0 || !GameEffect::inst) return;
    GameEffect::inst->AddEffect<GameEffectHammer>("1402_hammer_effect")->Init(msg.seatId, msg.fishId, boss.kind);
}

void OnMsgHammerExplode(const MsgHammerFire& msg) {
    EventCenter::Trigger(Events::HAMMER_FIRE, {msg.seatId, msg.gain});
    // The last argument is the scale passed along with each fish's explosion event.
    CatchAll(msg, 0, 1.6f);
}

void OnMsgRuLaiShenZhangGet(const MsgRuLaiShenZhangStart& msg) {
    // Checked before the credit is registered, so no coins are left pending without an effect that
    // holds their id.
    if (!GameEffect::inst) return;
    // The own seat's coins are registered as pending gold and the effect receives the id. For
    // other seats it receives -1, as there is nothing of ours to credit.
    const int creditId = msg.seatId == Game::seatId ? HandlerPlayerProperty::Inst().RegisterPropertyEvent(
                                                          kPalmCreditSeconds, msg.chip, ItemId::kGold)
                                                    : -1;
    GameEffect::inst->AddEffect<GameEffectRuLaiShenZhang>("1409_rulaishengzhang_effect")
        ->Init(msg.seatId, msg.fishId, msg.rounds, msg.chip, creditId);
}

// The effect kills these fish itself, in step with its show.
void OnMsgRuLaiShenZhangExplode(const MsgRuLaiShenZhangFire& msg) {
    // Hands over the struck fish in the event instead of going through CatchAll, which would kill
    // them at once.
    EventCenter::Trigger(Events::RULAISHENZHANG_FIRE, {msg.items, msg.seatId, msg.gain, msg.weaponId});
}

// Does not test the kind, so the plate is still awarded when the boss is gone, starting from the
// origin.
void OnMsgDragonPlateGet(const MsgDragonPlate& msg) {
    if (!GameEffect::inst) return;
    GameEffect::inst->AddEffect<GameEffectFishDragonPlate>("1410_dragonplate")
        ->Init(msg.seatId, LookUp(msg.fishId).at, msg.fishId, msg.scores, msg.index, msg.gain);
    EventCenter::Trigger(Events::DRAGONPLATE_GET, {msg.seatId});
}

}  // namespace

// Binds the push keys to the handlers above. A handler runs for the exact key given here.
REEF_HANDLERS(InitPlayBossCatch) {
    NetCenter::Listen("catch_boss", &OnMsgCatchBoss);
    NetCenter::Listen("fire_phoenix_dead", &OnMsgPhoenixExplode);
}

REEF_HANDLERS(InitPlayBossWeapons) {
    NetCenter::Listen("sbomb_get", &OnMsgSbombGet);
    NetCenter::Listen("sbomb_locs", &OnMsgSbombLoc);
    NetCenter::Listen("sbomb_burst", &OnMsgSbombBurst);
    NetCenter::Listen("drill_get", &OnMsgDrillGet);
    NetCenter::Listen("drill_fire", &OnMsgDrillFire);
    NetCenter::Listen("drill_hit", &OnMsgDrillHit);
    NetCenter::Listen("drill_over", &OnMsgDrillOver);
    NetCenter::Listen("drill_explode", &OnMsgDrillExplode);
    // The hammer's keys are spelled "drammer", and the strings have to stay that way to match the
    // pushes.
    NetCenter::Listen("drammer_get", &OnMsgHammerGet);
    NetCenter::Listen("drammer_fire", &OnMsgHammerExplode);
    NetCenter::Listen("rulaishenzhang_get", &OnMsgRuLaiShenZhangGet);
    NetCenter::Listen("rulaishenzhang_fire", &OnMsgRuLaiShenZhangExplode);
    NetCenter::Listen("dragonplate_get", &OnMsgDragonPlateGet);
}

}  // namespace reef::Handler
