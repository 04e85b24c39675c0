#pragma once

#include <string>
#include <vector>

#include "config/row.h"

namespace reef::Config {

/// One step of the cannon multiple, or a special weapon (ct_weapon).
struct Weapon {
    int weaponId = 0;
    int weaponCost = 0;  ///< gold per shot
    int multiple = 0;
    float cooldown = 0;  ///< seconds between shots
    int bulletSpeed = 0;
    std::string weaponName;  ///< text key
    int addition = 0;

    static void Describe(Columns<Weapon>& c);
};

/// The step from one multiple to the next (ct_weapon_unlock).
struct WeaponUnlock {
    int weaponId = 0;
    int nextWeaponId = 0;
    int unlockCost = 0;   ///< diamonds
    int unlockAward = 0;  ///< gold

    static void Describe(Columns<WeaponUnlock>& c);
};

/// A multiple that is reached by forging (ct_weapon_forge).
struct WeaponForge {
    int weaponId = 0;
    int multiple = 0;
    int rate = 0;
    int diamond = 0;
    int purple = 0;
    int blue = 0;
    int yellow = 0;
    int red = 0;
    int raw = 0;
    int scoreMultiple = 0;  ///< arena bonus in percent

    static void Describe(Columns<WeaponForge>& c);
};

/// What forging the next multiple costs (ct_weapon_upgrade).
struct Forge {
    int current_weapon = 0;
    int weapon_unlock = 0;  ///< the weapon that the forge reaches
    int weapon_lvl = 0;
    int diamond = 0;
    int purplecrystal = 0;
    int bluecrystal = 0;
    int yellowcrystal = 0;
    int redcrystal = 0;
    int eldstone = 0;        ///< raw crystals
    int score_multiple = 0;  ///< arena bonus in percent after the forge

    static void Describe(Columns<Forge>& c);
};

/// A battle skill (ct_skill).
struct Skill {
    int skillId = 0;
    int duration = 0;  ///< seconds
    int cooldown = 0;  ///< seconds
    int cost = 0;
    int weaponId = 0;  ///< the weapon that the skill fires

    static void Describe(Columns<Skill>& c);
};

Row<Weapon> GetWeapon(int weaponId);
Row<WeaponUnlock> GetWeaponUnlock(int weaponId);
Row<WeaponForge> GetWeaponForge(int weaponId);
Row<Forge> GetForge(int weaponId);
Row<Skill> GetSkill(int skillId);

// These give 0, or the empty text, for an unknown id.
int GetWeaponSpeed(int weaponId);
int GetWeaponCost(int weaponId);
int GetWeaponAddition(int weaponId);
std::string GetWeaponName(int weaponId);
int GetSkillCost(int skillId);
int GetSkillWeapon(int skillId);

/// The nearest multiple below or above, within the bounds of PlayerInfo::WeaponInfo; the id itself when there is none.
int GetPrevWeaponId(int weaponId);
int GetNextWeaponId(int weaponId);
/// The multiples from `lowest` to `highest`, both included, within the same bounds.
std::vector<int> GetRangeWeaponId(int lowest, int highest);

/// Whether the player can forge the next multiple now.
bool crystalEnough();

}  // namespace reef::Config
