/*
 * Runs the tutorial's world on local data: it gives the base class the single-mode fish schedule,
 * charges each shot to its seat at once and loads every bullet with one fixed skin. StopMove and
 * ContinueMove work as a pair through two fields of Game::play, the frozen flag and the start
 * time.
 */
#include "guide/tutorial/game_view_single_mode.h"

#include "battle/engine/bullets/bullet_manager.h"
#include "battle/engine/play.h"
#include "battle/protocol/game.h"
#include "config/cannons.h"
#include "core/assets/asset.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "guide/tutorial/game_single_mode.h"
#include "player/me.h"
#include "player/wallet.h"

namespace reef {

void GameViewSingleMode::OnWake() {
    BattleWorld::OnWake();
    inst = this;
}

FishManager* GameViewSingleMode::Schedule() const { return Game::fishManagerSingleMode.get(); }

// No shot is refused: a seat's gold may fall below 0, while the displayed wallet keeps its last value.
void GameViewSingleMode::AccountForShot(const BulletInfo&, PlayerInfo& player) {
    const int cost = player.curWeapon->costGold;
    player.gold -= cost;
    // The player's own seat updates Me and the wallet directly; another seat's new total goes out
    // as an event.
    if (player.seatId == GameSingleMode::kOwnSeat) {
        Me::SetGold(player.gold);
        HandlerPlayerProperty::Inst().SubtractGold(cost);
    } else {
        EventCenter::Trigger(Events::EVT_GOLD_INFO_CHG, {player.userId, player.gold});
    }
}

ObjectRef GameViewSingleMode::LoadBullet(const BulletInfo& shot, const PlayerInfo&) {
    const auto skin = Config::GetPaotai(1);
    return Asset::LoadPrefab(bulletRoot, "ui_fire", shot.isFury ? skin->fury_bullet : skin->fire_bullet);
}

void GameViewSingleMode::StopMove() {
    const double now = GameSingleMode::Now();
    Schedule()->Freeze(now);
    Game::play->isSkillFrozen = true;
    // A repeated StopMove keeps the first start time: stopped at 10 and again at 12, a
    // ContinueMove at 15 covers 10 to 15.
    if (Game::play->frozenBgnTime == 0) Game::play->frozenBgnTime = now;
    Freeze();
}

void GameViewSingleMode::ContinueMove() {
    // Tests and clears the flag in one step, so a second call leaves before it can unfreeze from a
    // start time of 0.
    if (!std::exchange(Game::play->isSkillFrozen, false)) return;
    const double begin = std::exchange(Game::play->frozenBgnTime, 0), end = GameSingleMode::Now();
    Schedule()->Unfreeze(begin, end);
    Unfreeze(begin, end);
}

REEF_COMPONENT(GameViewSingleMode);

REEF_EXPOSE(GameViewSingleMode, s) { s.Variable("inst", &GameViewSingleMode::inst); }

}  // namespace reef
