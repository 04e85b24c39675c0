/*
 * Builds and tears down the shared state of the table that the player sits at, and exposes it by
 * name. Init fills it from the server's snapshot, InitSingleMode from the offline tutorial, and
 * Release empties it again. Handlers test playing before they use the objects, so it is raised
 * after these exist and lowered before they go.
 */
#include "battle/protocol/game.h"

#include "activities/chance/lottery.h"
#include "activities/tasks/newbie_task_model.h"
#include "battle/engine/bullets/bullet_manager.h"
#include "battle/engine/paths/fish_manager.h"
#include "battle/engine/play.h"
#include "battle/protocol/players.h"
#include "config/table.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/utils/server_clock.h"
#include "guide/tutorial/game_single_mode.h"

namespace reef {

void Table::Describe(Members<Table>& m) { REEF_FIELDS(Table, minMultiple, minCostGold); }

void Game::Init(const MsgTableInfo& snapshot) {
    // The seats come first: a snapshot that they refuse leaves the state as it was.
    players = std::make_shared<Players>(snapshot);
    roomId = snapshot.roomId;
    tableId = snapshot.tableId;
    seatId = snapshot.seatId;
    isNewbiePlayer = snapshot.isNewbiePlayer;
    fireCount = snapshot.fireCount;
    table = std::make_shared<Table>(snapshot.minGunLevel);
    play = std::make_shared<Play>(Play{.frozenBgnTime = snapshot.frozenTime});
    fishManager = std::make_shared<FishManager>();
    // Works on the manager made one line above, which starts without the snapshot's fish.
    fishManager->SyncFish(snapshot);
    bulletManager = std::make_shared<BulletManager>();
    Lottery::UpdateDataFromTableInfo(snapshot);
    playing = true;
    isFirstBullet = true;
    isBossEvent = false;
}

void Game::InitSingleMode() {
    isSingleMode = true;
    const double wholeSeconds = GameSingleMode::Now();
    // There is no server to give the time in the tutorial, so its own clock sets the server time,
    // with the same value for both arguments.
    Utils::SetServerTime(wholeSeconds, wholeSeconds);
    seatId = GameSingleMode::kOwnSeat;
    GameSingleMode::Init();
    // A default Play, since no snapshot supplies a frozenBgnTime.
    play = std::make_shared<Play>();
    fishManagerSingleMode = GameSingleMode::InitFishManagerSingleMode();
    players = GameSingleMode::InitPlayer();
    bulletManager = std::make_shared<BulletManager>();
    playing = true;
    isFirstBullet = true;
    // Comes last, so that listeners find the seat, the players and the bullet manager in place and
    // playing already true.
    EventCenter::Trigger(Events::PLAYER_ENTER, {players->me()});
}

void Game::Release() {
    // Cleared before the objects below, so that code checking playing stops using them first.
    playing = false;
    roomId = 0;
    tableId = 0;
    seatId = 0;
    table = nullptr;
    players = nullptr;
    play = nullptr;
    fishManager = nullptr;
    bulletManager = nullptr;
    NewbieTaskModel::Release();
}

REEF_EXPOSE(Game, s) {
    s.Variable("playing", &Game::playing);
    s.Variable("roomId", &Game::roomId);
    s.Variable("tableId", &Game::tableId);
    s.Variable("seatId", &Game::seatId);
    s.Variable("isNewbiePlayer", &Game::isNewbiePlayer);
    s.Variable("fireCount", &Game::fireCount);
    s.Variable("table", &Game::table);
    s.Variable("players", &Game::players);
    s.Variable("play", &Game::play);
    s.Variable("fishManager", &Game::fishManager);
    s.Variable("bulletManager", &Game::bulletManager);
    s.Variable("isFirstBullet", &Game::isFirstBullet);
    s.Variable("bulletInterval", &Game::bulletInterval);
    s.Variable("isSingleMode", &Game::isSingleMode);
    s.Variable("isMrxAudioOpen", &Game::isMrxAudioOpen);
    s.Variable("isBossEvent", &Game::isBossEvent);
    s.Variable("chipMultipleColorOpen", &Game::chipMultipleColorOpen);
    s.Variable("chipMultipleColorLimit", &Game::chipMultipleColorLimit);
    s.Function("Release", &Game::Release);
    // Computed from roomId on reading: the division drops the last four digits, so 30012 gives 3
    // and anything below 10000 gives 0.
    s.Property("BigRoomID", &Game::BigRoomID);
}

}  // namespace reef
