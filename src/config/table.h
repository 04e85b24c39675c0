#pragma once

#include "config/weapons.h"

namespace reef {

/// The lowest stake of the table that the player sits at.
struct Table {
    /// Takes the table snapshot's `minGunLevel`.
    explicit Table(int minGunLevel) : minMultiple(minGunLevel), minCostGold(Config::GetWeaponCost(minGunLevel)) {}

    int minMultiple;  ///< a weapon id
    int minCostGold;  ///< 0 when the weapon table lacks that id
};

}  // namespace reef
