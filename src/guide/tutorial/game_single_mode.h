#pragma once

#include <cstdint>
#include <string>

#include "battle/engine/paths/fish_manager.h"
#include "engine/base/shared.h"

namespace reef {

class Players;

/// The tutorial's schedule. Nobody joins it late, so it keeps every fish of a track.
class FishManagerSingleMode final : public FishManager {
public:
    FishManagerSingleMode() : FishManager(LateJoin::KeepAll) {}
};

}  // namespace reef

/// How the offline tutorial battle starts.
namespace reef::GameSingleMode {

inline constexpr int kOwnSeat = 1;
// The ids of the three fish that the guide is about.
inline constexpr int kGoldFishId = 1, kHammerFishId = 2, kBossId = 3;
inline constexpr int kFirstWeapon = 2101, kUpgradedWeapon = 2102;
/// How a catch names its rewards.
inline constexpr int kCoinItem = 1, kDiamondItem = 2;

inline int64_t gold = 0;
inline int64_t diamond = 0;
inline std::string trackName = "group_guide";  ///< of the opening fish
inline bool dropDiamond = false;               ///< a catch may also drop diamonds

/// Fills the displayed wallet, which alone holds the tutorial's balance, and forbids the skill buttons.
void Init();
Shared<FishManagerSingleMode> InitFishManagerSingleMode();
/// A table with the own seat alone.
Shared<Players> InitPlayer();
/// Seats the three rivals for the boss.
void AddRobot();

/// Schedules a track to begin `delay` seconds after the battle clock's last whole second.
void CacheTrack(std::string_view track, int firstFishId, int delay);
/// The server time as the tutorial's pauses take it: in whole seconds.
double Now();

}  // namespace reef::GameSingleMode
