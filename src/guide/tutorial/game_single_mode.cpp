/*
 * Builds the starting state of the offline battle and holds the components that use it. The
 * balance and track kept in the header feed the wallet, the opening schedule and a table with one
 * player; robots join later, when the boss is locked. The guide's current step decides which
 * weapon the player holds and whether the cannon is already shown, so the table can also be set up
 * in the middle of the guide.
 */
#include "guide/tutorial/game_single_mode.h"

#include "battle/engine/bullets/bullet_manager.h"
#include "battle/engine/seats/player.h"
#include "battle/engine/seats/player_battery.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "core/assets/asset.h"
#include "core/events/battle_events.h"
#include "core/events/guide_events.h"
#include "core/utils/server_clock.h"
#include "engine/scene/world.h"
#include "guide/guide_manager.h"
#include "guide/tutorial/skill_buttons.h"
#include "player/me.h"
#include "player/wallet.h"
#include "ui/screen/ui.h"

namespace reef {
namespace GameSingleMode {
namespace {

constexpr int kFirstFishId = 100;
constexpr int kSkin = 1, kHighestWeapon = 2157;
// A robot's id is the base plus its seat, such as 10002 for seat 2. Should the player have that
// very id, the robot gets 10001, which is free because no robot sits in seat 1.
constexpr int64_t kRobotIdBase = 10000, kRobotGold = 3000;

// Diamonds are left out, as they matter for the player alone; InitPlayer adds them.
Shared<PlayerInfo> MakePlayer(int64_t userId, int seatId, int64_t startGold, int weaponId) {
    const Shared<PlayerInfo> player = std::make_shared<PlayerInfo>();
    player->userId = userId;
    player->seatId = seatId;
    player->cannonId = kSkin;
    player->gold = startGold;
    player->curWeapon = std::make_shared<PlayerInfo::WeaponInfo>(weaponId);
    player->maxWeapon = std::make_shared<PlayerInfo::WeaponInfo>(kHighestWeapon);
    return player;
}

/// A robot with the player's own id would take the player's place at the table.
int64_t RobotId(int seatId) { return kRobotIdBase + (kRobotIdBase + seatId == Me::userId ? kOwnSeat : seatId); }

}  // namespace

// The gold and diamond variables must hold their starting amounts before this is called, for they
// are copied into the wallet here.
void Init() {
    HandlerPlayerProperty::Inst().SetPlayerData(MsgUserInfo::UData{.chip = gold, .diamond = diamond});
    Me::weaponId = kFirstWeapon;
    UI::canvas = World::FindWithTag("UICanvas");
    UI::view = World::FindWithTag("View");
    // Both skills stay locked until their steps in the guide call AllowUse.
    GuideSingleModeLock::inst->ForbidUse();
    GuideSingleModeFreeze::inst->ForbidUse();
}

Shared<FishManagerSingleMode> InitFishManagerSingleMode() {
    const auto schedule = std::make_shared<FishManagerSingleMode>();
    // Numbering from 100 keeps the opening fish clear of ids 1 to 3, by which the guide finds its
    // own three.
    schedule->Cache(trackName, kFirstFishId, 1);
    return schedule;
}

Shared<Players> InitPlayer() {
    // During the upgrade step itself the player still holds the first weapon, hence "greater than"
    // and not "at least".
    const bool hasUpgraded = GuideManager::guideStepId > GuideManager::kUpgradeStep;
    const Shared<PlayerInfo> me = MakePlayer(Me::userId, kOwnSeat, gold, hasUpgraded ? kUpgradedWeapon : kFirstWeapon);
    me->diamond = diamond;
    return std::make_shared<Players>(std::vector{me});
}

void AddRobot() {
    // Seats count from 1, so the last one is included and the player's own is passed by.
    for (int seatId = kOwnSeat + 1; seatId <= kSeatCount; ++seatId) {
        const Shared<PlayerInfo> robot = MakePlayer(RobotId(seatId), seatId, kRobotGold, kUpgradedWeapon);
        // The robot joins the table while the event's values are being built, so the listeners
        // find it already seated.
        EventCenter::Trigger(Events::PLAYER_ENTER, {Game::players->PlayerEnter(robot)});
    }
}

void CacheTrack(std::string_view track, int firstFishId, int delay) {
    // The start is counted from a whole second: at 12.7 seconds with a delay of 3, the track
    // begins at 15.
    Game::fishManagerSingleMode->Cache(track, firstFishId, std::floor(Utils::GetServerTimeElapse(0)) + delay);
}

// The division comes before the cast and drops the milliseconds, so 12900 gives 12.0.
double Now() { return static_cast<double>(Utils::GetServerNowTime() / 1000); }

}  // namespace GameSingleMode

namespace {

/// Sets the tutorial's table up.
class PlayerGuideSingleMode final : public Component {
    void OnStart() override { Game::InitSingleMode(); }
};

/// A seat of the tutorial. The own one has no controls, and no cannon until the guide has handed it over.
class PlayerSingleMode final : public Player {
    static constexpr float kFlashSeconds = 2;

    void OnEnable() override {
        // The base sets up its own listening first; this class merely adds one more event.
        Player::OnEnable();
        Hear(Events::EVT_ON_SHOW_MY_BATTERY, &PlayerSingleMode::OnShowMyBattery);
    }

    void LoadOwnControls() override {
        // A player who returns at or after the seat step finds the cannon in place, since the
        // event that hands it over belongs to an earlier moment.
        battery->Object().SetActive(GuideManager::guideStepId >= GuideManager::kSeatStep);
    }

    void OnShowMyBattery(const Args& args) {
        // The first value must be 1 for the cannon to be shown, and the seat may have no battery
        // yet.
        if (args.Int(0) != 1 || !battery) return;
        battery->Object().SetActive(true);
        // The flash hangs on the battery, so the battery is switched on first; it is removed after
        // 2 seconds.
        Destroy(Asset::LoadPrefab(battery->Object(), "ui_effect", "ui_paotai_guiwei01"), kFlashSeconds);
    }
};

}  // namespace

REEF_COMPONENT(PlayerGuideSingleMode);
REEF_COMPONENT(PlayerSingleMode);

}  // namespace reef
