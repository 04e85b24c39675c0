#pragma once

#include "config/weapons.h"

namespace reef {

template <class T>
class Members;

/// The lowest stake of the table that the player sits at.
struct Table {
    /// Takes the table snapshot's `minGunLevel`.
    explicit Table(int minGunLevel) : minMultiple(minGunLevel), minCostGold(Config::GetWeaponCost(minGunLevel)) {}

    static void Describe(Members<Table>& m);

    int minMultiple;  ///< a weapon id
    int minCostGold;  ///< 0 when the weapon table lacks that id
};

}  // namespace reef
