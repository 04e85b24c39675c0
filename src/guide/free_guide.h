#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"

namespace reef {
struct MsgGameData;
}

/// Opens the battle's docks to a new player one by one, as their shots add up. A dock goes by its class's name.
namespace reef::FreeGuideMgr {

inline OrderedMap<std::string, int> configData;    ///< the shots that open each dock
inline std::vector<std::string> unlockShowList;    ///< docks whose unlock animation has yet to play
inline bool isShowMoneyGiftOnCloseWindow = false;  ///< the two gift docks still wait for their cues

void SetGameData(const MsgGameData& game);
/// Starts counting the shots at a table.
void Initialize();
void Release();

bool IsUnlockGameModule(std::string_view dock);
/// True once for a dock that is to play its unlock animation.
bool RemoveAndCheckFirstUnlock(std::string_view dock);
/// Announces a dock, unless its feature has nothing to offer.
void OpenGameModule(const std::string& dock, bool isFirstOpen);
/// The shots that open a dock; -1, with an error in the log, for one that has no threshold.
int GetModuleOpenCondition(std::string_view dock);
/// The docks that this very shot opens.
std::vector<std::string> GetOpenModules(int fireCount);
bool IsAddSeasonDock();
int GetRoomID();

// Whether the feature behind a dock has something to offer.
bool IsValidMoneyGift();
bool IsValidNewTaskUI();
bool IsValidOnlineGift();
bool IsValidAchievement();
bool IsValidPearlGift();
bool IsValidSeason();

}  // namespace reef::FreeGuideMgr
