#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/shared.h"

namespace reef {

struct MsgGameData;
template <class T>
class Members;

/// One cannon skin that the player owns.
struct MsgWeaponCrg {
    /// How many items the next level costs; 0 at the top.
    int nextLevelConsume() const;
    /// Whether the bag holds them.
    bool CheckConsume() const;

    int crgId = 0;
    int maxLevel = 0;
    int curLevel = 0;
    int consumeItemId = 0;
    std::vector<int> consumes;  ///< [i] leads from level i + 1 to level i + 2

    static void Describe(Members<MsgWeaponCrg>& m);
};

/// The cannon skins. The stake of a shot is another thing: `Me::weaponId`.
namespace Weapon {

/// Every skin that can be shown, the owned ones first. It becomes `GameConfig::gunConfig` itself, reordered.
inline Shared<std::vector<int>> allGunList = std::make_shared<std::vector<int>>();
inline std::vector<Shared<MsgWeaponCrg>> unlockGunList;
inline int gunCrgId = 0;  ///< the worn skin
inline int gunLevel = 0;
inline std::vector<int> rareGunLists;
inline std::map<std::string, int> rareGunDict;  ///< skin id in decimal to its upgrade state
inline bool isShowForgeGuide = false;

void SetWeaponData(const MsgGameData& data);

bool IsUnlocked(int crgId);
/// Empty when the skin is not owned.
Shared<MsgWeaponCrg> GetWeaponCrg(int crgId);

/// Sets an owned skin's level.
void UpdateWeaponCrgLevel(int crgId, int level);
/// Wears a skin at the given level, owned or not.
void ChangeWeaponCrgLevel(int crgId, int level);
/// Wears a skin at its own level, or at level 1 when it is not owned.
void ChangeWeaponCrg(int crgId);

}  // namespace Weapon
}  // namespace reef
