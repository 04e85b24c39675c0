/*
 * Fills in what BattleWorld leaves open for a table that the server runs. Each shot passed to
 * AccountForShot is reported to the server, a bullet's prefab is picked from the player's cannon,
 * and fish that a resync lists as dead are taken away. The fish schedule is the one that Game
 * holds.
 */
#include "battle/engine/game_view.h"

#include "battle/engine/bullets/bullet_manager.h"
#include "battle/engine/position.h"
#include "battle/engine/wing_effects.h"
#include "battle/hud/wings/wing_tip.h"
#include "battle/protocol/game.h"
#include "config/battle_ids.h"
#include "config/cannons.h"
#include "core/analytics/bi.h"
#include "core/assets/asset.h"
#include "engine/text/strings.h"
#include "net/requests/table.h"

namespace reef {
namespace {

constexpr int kFishOutOfStepReport = 120202;

}  // namespace

void GameView::OnWake() {
    BattleWorld::OnWake();
    inst = this;
}

FishManager* GameView::Schedule() const { return Game::fishManager.get(); }

void GameView::AccountForShot(const BulletInfo& shot, PlayerInfo&) {
    const Vec2 aim = Position::Value2PercentUI(shot.ptUI);
    NetSender::FireVerify(shot.weaponId, aim.x, aim.y, shot.bulletId);
    // The exchange comes first, so the first shot uses up the flag even without the speed-up, and
    // later shots bring no tip.
    if (std::exchange(Game::isFirstBullet, false) && IsWingSpeedUp()) {
        if (const auto tip = WingTip::Inst()) tip->Show(WingTip::Types::speedUp);
    }
}

ObjectRef GameView::LoadBullet(const BulletInfo& shot, const PlayerInfo& player) {
    const auto cannon = Config::GetCannon(player.cannonId);
    const std::string_view suffix = shot.isFury ? "_fury" : "";
    const bool isBeam = shot.isFury && cannon && cannon->isLaserFury == 1;
    // The names run from the most specific to the most general. Cannon 3 at level 2 in fury tries
    // bullet_3_2_fury, then bullet_3_fury, and at last bullet_fury; a laser cannon in fury starts
    // with bullet_empty instead.
    for (const std::string& name :
         {isBeam ? "bullet_empty" : fmt::format("bullet_{}_{}{}", player.cannonId, player.cannonLevel, suffix),
          fmt::format("bullet_{}{}", player.cannonId, suffix)}) {
        if (const ObjectRef bullet = Asset::LoadPrefab(bulletRoot, "cannon", name, false)) return bullet;
    }
    return Asset::LoadPrefab(bulletRoot, "cannon", "bullet_fury");
}

void GameView::RemoveMissedDeaths(const std::vector<int>& died) {
    std::vector<std::string> removed;
    for (const int fishId : died) {
        // A fish that is already gone is no mismatch. If 4, 7 and 9 are listed and only 7 is still
        // here, only 7 is removed and reported.
        if (!GetFishNode(fishId)) continue;
        removed.push_back(std::to_string(fishId));
        FishDie(fishId, DieReason::EXIT);
    }
    if (!removed.empty()) BI::Inst().ReportBi(kFishOutOfStepReport, {"diff", Strings::Join(removed, ",")});
}

REEF_COMPONENT(GameView);
REEF_EXPOSE(GameView, s) { s.Variable("inst", &GameView::inst); }

}  // namespace reef
