#pragma once

#include <string>

/// The auto-fire settings. The hot-update module's window and plans write them; the program only obeys the pause.
namespace reef::AutoFire {

/// While set, the own seat queues no shots.
inline bool pauseAutoFire = false;

inline bool IsCustom = false, IsNormal = false;
inline std::string plan1Name, plan2Name, plan3Name;  ///< by priority
inline bool IsExcludeWuLinMiJi = false, IsFirstStarFish = false;
inline bool IsCarnivalFishNum = false;  ///< the plan ends after CarnivalFishNum more celebration fish
inline int CarnivalFishNum = 0;
inline bool Auto = false, GoldFish = false, Boss = false;  ///< what the smart lock prefers
inline bool IsLock = false, IsFury = false;                ///< which skills the plan uses
inline int skillNum = 0;
inline int popUINum = 0;

}  // namespace reef::AutoFire
