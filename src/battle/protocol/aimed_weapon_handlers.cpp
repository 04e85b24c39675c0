// The lasers and the nuclear bombs, of any seat. The skill buttons take their cost, and their effects credit the gain.

#include "battle/effects/game_effect.h"
#include "battle/engine/game_view.h"
#include "battle/engine/play.h"
#include "battle/engine/position.h"
#include "battle/hud/weapons/laser.h"
#include "battle/hud/weapons/nbomb.h"
#include "battle/protocol/game.h"
#include "battle/protocol/player_info.h"
#include "battle/protocol/seats.h"
#include "battle/protocol/skill_records.h"
#include "config/battle_ids.h"
#include "core/events/battle_events.h"
#include "core/events/skill_events.h"
#include "net/handler.h"
#include "net/net_center.h"

namespace reef::Handler {
namespace {

// Added to a laser's skill id to get its weapon id, which holds only while both groups of ids are
// numbered in the same order.
constexpr int kLaserSkillToWeapon = WeaponId::LASER1 - SkillId::LASER1;
constexpr bool kToCannon = true;

void OnMsgLaserUse(const MsgLaserUse& msg) {
    // A refusal only shows its text; no effect starts and no state changes.
    if (msg.reason != 0) return Seats::ShowRefusal(msg.seatId, msg.str);
    // The effect comes first: a reply that it rejects must not leave the cannon blocked.
    if (GameEffect::inst) {
        GameEffect::inst->AddEffect<GameEffectLaser>(fmt::format("GameEffect_Laser_{}", msg.seatId))
            ->Init(msg.seatId, msg.skillId);
    }
    // Kept on the player because OnMsgLaserHit works out the weapon from it. It is recorded even
    // when there is no GameEffect to show the beam.
    if (const Shared<PlayerInfo> player = Seats::At(msg.seatId)) player->laserSkillId = msg.skillId;
    if (msg.seatId == Game::seatId && Game::play) Game::play->isSkillLaser = true;
    // Sent last, so listeners find the effect, the player's skill id and the cannon's block
    // already in place.
    if (GameEffect::inst) EventCenter::Trigger(Events::LASER_BEGIN, {msg.seatId, msg.skillId});
}

/// The own beam has started already, when the finger was lifted.
void OnMsgLaserShot(const MsgLaserShot& msg) {
    if (msg.seatId != Game::seatId)
        EventCenter::Trigger(Events::LASER_FIRE, {msg.seatId, Position::Percent2ValueUI(msg.x, msg.y)});
}

void OnMsgLaserHit(const MsgLaserHit& msg) {
    const Shared<PlayerInfo> player = Seats::At(msg.seatId);
    // A hit that caught nothing, or one from a seat without a player, shows nothing.
    if (!msg.isCatched || !player) return;
    // The weapon id is the stored skill id plus the offset, so this relies on laser_use having
    // come before and laser_release not yet.
    EventCenter::Trigger(Events::CATCH_SUCCESS, {DieReason::LASER, msg.seatId, 0, msg.fId, msg.items,
                                                 player->laserSkillId + kLaserSkillToWeapon, kToCannon, 0});
    if (GameView::inst) GameView::inst->FishDie(msg.fId, DieReason::LASER, msg.seatId, msg.items);
}

void OnMsgLaserOver(const MsgLaserEnd& msg) {
    // Zero stands for no laser in use. The event goes out even if the seat is empty by now, so an
    // effect that still runs there hears of its end.
    if (const Shared<PlayerInfo> player = Seats::At(msg.seatId)) player->laserSkillId = 0;
    EventCenter::Trigger(Events::LASER_END, {msg.seatId, msg.win});
}

// The skill is a template argument because a listener is given just the message. Each bomb size
// thus gets its own function from one body.
template <int skillId>
void OnMsgNbombBegin(const MsgNbombBegin& msg) {
    if (msg.reason != 0) return Seats::ShowRefusal(msg.seatId, msg.str);
    // Without GameEffect the event is dropped as well, unlike for the laser, whose skill id is
    // stored all the same.
    if (!GameEffect::inst) return;
    GameEffect::inst->AddEffect<GameEffectNbomb>(fmt::format("GameEffect_Nbomb_{}", msg.seatId))
        ->Init(msg.seatId, skillId);
    EventCenter::Trigger(Events::NBOMB_BEGIN, {msg.seatId, skillId, msg.reason, msg.isUseDiamond});
}

void OnMsgNbombFire(const MsgNbombFire& msg) {
    // The point is passed on as it came, whereas OnMsgLaserShot converts its fractions to UI units
    // first.
    EventCenter::Trigger(Events::NBOMB_FIRE, {msg.seatId, Vec2(msg.x, msg.y)});
}

/// The catches of both sizes are shown as the small bomb's.
void OnMsgNbombExplode(const MsgNbombExplode& msg) {
    // The total win goes out once, ahead of the single fish, and also when the bomb caught none.
    EventCenter::Trigger(Events::NBOMB_EXPLODE, {msg.seatId, msg.win});
    for (const auto& [fishId, coins] : msg.items) {
        EventCenter::Trigger(Events::INNER_SKILL_EXPLODE_FISH,
                             {DieReason::BOSS_CATCH, msg.seatId, 0, fishId, coins, 0.f, WeaponId::NBOMB, kToCannon, 0});
        // The coins travel in the event above; this call only lets the fish die.
        if (GameView::inst) GameView::inst->FishDie(fishId, DieReason::BOSS_CATCH, msg.seatId);
    }
}

}  // namespace

REEF_HANDLERS(InitPlay) {
    NetCenter::Listen("laser_use", &OnMsgLaserUse);
    NetCenter::Listen("laser_shot", &OnMsgLaserShot);
    NetCenter::Listen("laser_penetrate", &OnMsgLaserHit);
    NetCenter::Listen("laser_release", &OnMsgLaserOver);
    // Only the start differs between the two sizes. Shot and explosion share their handlers, which
    // tell bombs apart by seat alone.
    NetCenter::Listen("nbomb_use", &OnMsgNbombBegin<SkillId::NBOMB>);
    NetCenter::Listen("nbomb_shot", &OnMsgNbombFire);
    NetCenter::Listen("nbomb_explode", &OnMsgNbombExplode);
    NetCenter::Listen("supper_nbomb_use", &OnMsgNbombBegin<SkillId::SUPER_NBOMB>);
    NetCenter::Listen("supper_nbomb_shot", &OnMsgNbombFire);
    NetCenter::Listen("supper_nbomb_explode", &OnMsgNbombExplode);
}

}  // namespace reef::Handler
