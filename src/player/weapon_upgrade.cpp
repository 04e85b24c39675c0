/*
 * Keeps the gate multiples handed to it and checks the current cannon against them.
 */
#include "player/weapon_upgrade.h"

#include "config/weapons.h"
#include "engine/base/members.h"
#include "player/me.h"

namespace reef::WeaponUpgrade {

void SetData(const std::map<std::string, int>& minMultiples) { UnlockMinMultiple = minMultiples; }

bool CheckModuleCondition(std::string_view module) {
    if (Me::GunUpVersion != "v2") return false;
    const auto gate = UnlockMinMultiple.find(std::string(module));
    // A module without a gate counts as open, and reaching the multiple is enough: with a gate of
    // 100, a cannon at 99 is locked and one at 100 is not.
    return gate != UnlockMinMultiple.end() && Config::GetWeapon(Me::weaponId)->multiple < gate->second;
}

REEF_EXPOSE(WeaponUpgrade, s) {
    s.Variable("UnlockMinMultiple", &UnlockMinMultiple);
    s.Function("SetData", &SetData);
    s.Function("CheckModuleCondition", &CheckModuleCondition);
}

}  // namespace reef::WeaponUpgrade
