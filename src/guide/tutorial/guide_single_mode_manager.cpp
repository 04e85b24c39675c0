/*
 * Deals a new round of the tutorial's track on a repeating timer and, while isRobotFire is set
 * during single-mode play, queues shots at the boss for the seats after the player's own.
 */
#include "guide/tutorial/guide_single_mode_manager.h"

#include "battle/engine/bullets/bullet_manager.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "guide/tutorial/game_single_mode.h"

namespace reef {
namespace {

// The ids start over before they outgrow their type; the fish that had them have long left by then.
constexpr int kFirstRoundId = 320, kHighestDoubledId = 1 << 29;
constexpr float kRobotFireInterval = 0.2f;

}  // namespace

void GuideSingleModeManager::Describe(Members<GuideSingleModeManager>& m) {
    REEF_FIELDS(GuideSingleModeManager, fishStartId, trackTime);
}

void GuideSingleModeManager::OnStart() { CallEvery(trackTime, trackTime, &GuideSingleModeManager::DealTrack); }

void GuideSingleModeManager::DealTrack() {
    // The test comes before the doubling, so the result never passes 2^30 and fits an int. From
    // 160 the rounds get 320, 640 and so on up to 671088640, which is followed by 320 again.
    fishStartId = fishStartId > kHighestDoubledId ? kFirstRoundId : fishStartId * 2;
    GameSingleMode::CacheTrack(GameSingleMode::trackName, fishStartId, 1);
}

void GuideSingleModeManager::Update() {
    if (isRobotFire && Game::isSingleMode && Game::playing) RobotFire();
}

void GuideSingleModeManager::RobotFire() {
    for (int seatId = GameSingleMode::kOwnSeat + 1; seatId <= kSeatCount; ++seatId) {
        const Shared<PlayerInfo> robot = Game::players->Get(seatId);
        // Robots have to fill the seats in order, because the first empty seat ends the loop.
        if (!robot) return;
        robot->lockFishId = GameSingleMode::kBossId;
        Game::bulletManager->CacheLocal(seatId, false, *robot->curWeapon, kRobotFireInterval, robot->lockFishId);
    }
}

REEF_COMPONENT(GuideSingleModeManager);

}  // namespace reef
