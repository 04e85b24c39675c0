/*
 * Ties the weapon, unlock, forge and skill tables to records and answers questions about them from
 * the global store `inst`, which Store::Load must have filled first. Simple getters fetch a record
 * or one of its fields by id. The neighbour and range functions instead step through whole numbers
 * and ask GetWeapon about each, because ids may have gaps. Their limits come from
 * PlayerInfo::WeaponInfo and not from the table.
 */
#include "config/weapons.h"

#include <algorithm>

#include "battle/protocol/player_info.h"
#include "config/store.h"
#include "config/texts.h"
#include "engine/base/members.h"

namespace reef::Config {

void Weapon::Describe(Columns<Weapon>& c) {
    c.Key("weaponId", &Weapon::weaponId);
    // The first text matches the member name; a third argument adds a second name where the two
    // differ, as weapon_cost does for weaponCost.
    c.Column("weaponCost", &Weapon::weaponCost, "weapon_cost");
    c.Column("multiple", &Weapon::multiple);
    c.Column("cooldown", &Weapon::cooldown, "cool_down");
    c.Column("bulletSpeed", &Weapon::bulletSpeed, "bullet_speed");
    c.Column("weaponName", &Weapon::weaponName, "weapon_name");
    c.Column("addition", &Weapon::addition);
}

void WeaponUnlock::Describe(Columns<WeaponUnlock>& c) {
    c.Key("weaponId", &WeaponUnlock::weaponId);
    // Here the two names differ in more than spelling: weapon_unlock goes with the member that
    // holds the id of the following weapon.
    c.Column("nextWeaponId", &WeaponUnlock::nextWeaponId, "weapon_unlock");
    c.Column("unlockCost", &WeaponUnlock::unlockCost, "unlock_cost");
    c.Column("unlockAward", &WeaponUnlock::unlockAward, "unlock_award");
}

void WeaponForge::Describe(Columns<WeaponForge>& c) {
    c.Key("weaponId", &WeaponForge::weaponId);
    c.Column("multiple", &WeaponForge::multiple);
    c.Column("rate", &WeaponForge::rate);
    c.Column("diamond", &WeaponForge::diamond);
    c.Column("purple", &WeaponForge::purple);
    c.Column("blue", &WeaponForge::blue);
    c.Column("yellow", &WeaponForge::yellow);
    c.Column("red", &WeaponForge::red);
    c.Column("raw", &WeaponForge::raw);
    c.Column("scoreMultiple", &WeaponForge::scoreMultiple, "score_multiple");
}

void Forge::Describe(Columns<Forge>& c) {
    c.Key("current_weapon", &Forge::current_weapon);
    c.Column("weapon_unlock", &Forge::weapon_unlock);
    c.Column("weapon_lvl", &Forge::weapon_lvl);
    c.Column("diamond", &Forge::diamond);
    c.Column("purplecrystal", &Forge::purplecrystal);
    c.Column("bluecrystal", &Forge::bluecrystal);
    c.Column("yellowcrystal", &Forge::yellowcrystal);
    c.Column("redcrystal", &Forge::redcrystal);
    c.Column("eldstone", &Forge::eldstone);
    c.Column("score_multiple", &Forge::score_multiple);
}

void Skill::Describe(Columns<Skill>& c) {
    c.Key("skillId", &Skill::skillId);
    c.Column("duration", &Skill::duration);
    c.Column("cooldown", &Skill::cooldown, "cool_down");
    c.Column("cost", &Skill::cost);
    c.Column("weaponId", &Skill::weaponId, "used_weapon");
}

Row<Weapon> GetWeapon(int weaponId) { return inst.weapons.Find(weaponId); }

Row<WeaponUnlock> GetWeaponUnlock(int weaponId) { return inst.weaponUnlocks.Find(weaponId); }

Row<WeaponForge> GetWeaponForge(int weaponId) { return inst.weaponForges.Find(weaponId); }

// The key is the weapon that the player forges from; the one reached is in the record's
// weapon_unlock.
Row<Forge> GetForge(int weaponId) { return inst.forges.Find(weaponId); }

Row<Skill> GetSkill(int skillId) { return inst.skills.Find(skillId); }

int GetWeaponSpeed(int weaponId) { return inst.weapons.Field(weaponId, &Weapon::bulletSpeed); }

// A result of 0 may mean an unknown weapon or a stored cost of 0; use GetWeapon where the
// difference matters.
int GetWeaponCost(int weaponId) { return inst.weapons.Field(weaponId, &Weapon::weaponCost); }

int GetWeaponAddition(int weaponId) { return inst.weapons.Field(weaponId, &Weapon::addition); }

// The record holds a text key, which Str translates. A known weapon whose key has no text
// therefore shows the key itself, while an unknown weapon gives empty text.
std::string GetWeaponName(int weaponId) {
    const auto weapon = GetWeapon(weaponId);
    return weapon ? Str(weapon->weaponName) : "";
}

int GetSkillCost(int skillId) { return inst.skills.Field(skillId, &Skill::cost); }

int GetSkillWeapon(int skillId) { return inst.skills.Field(skillId, &Skill::weaponId); }

// With a lower bound of 1 and records 1, 2 and 5, starting at 5 tries 4 and 3 and gives 2, while
// starting at 1 gives 1. The starting id needs no record of its own.
int GetPrevWeaponId(int weaponId) {
    // The bound is tested before the step down, so minWeaponId is itself the last id tried.
    for (int id = weaponId; id > PlayerInfo::WeaponInfo::minWeaponId;) {
        if (GetWeapon(--id)) return id;
    }
    return weaponId;
}

// Mirrors GetPrevWeaponId upwards, with maxWeaponId as the last id tried. A result equal to the
// argument means that there is no higher weapon to move to.
int GetNextWeaponId(int weaponId) {
    for (int id = weaponId; id < PlayerInfo::WeaponInfo::maxWeaponId;) {
        if (GetWeapon(++id)) return id;
    }
    return weaponId;
}

std::vector<int> GetRangeWeaponId(int lowest, int highest) {
    std::vector<int> ids;
    // Both ends are cut to the bounds before the loop. With bounds of 1 to 10, a request for 8 to
    // 50 tries only 8, 9 and 10.
    const int last = std::min(highest, PlayerInfo::WeaponInfo::maxWeaponId);
    for (int id = std::max(lowest, PlayerInfo::WeaponInfo::minWeaponId); id <= last; ++id) {
        // Ids without a record are skipped, so the result is ascending but may have gaps; it is
        // empty when `lowest` exceeds `highest`.
        if (GetWeapon(id)) ids.push_back(id);
    }
    return ids;
}

REEF_EXPOSE(Config, s) {
    s.Function("GetWeapon", &GetWeapon);
    s.Function("GetWeaponUnlock", &GetWeaponUnlock);
    s.Function("GetWeaponForge", &GetWeaponForge);
    s.Function("GetForge", &GetForge);
    s.Function("GetSkill", &GetSkill);
    s.Function("GetWeaponSpeed", &GetWeaponSpeed);
    s.Function("GetWeaponCost", &GetWeaponCost);
    s.Function("GetWeaponAddition", &GetWeaponAddition);
    s.Function("GetWeaponName", &GetWeaponName);
    s.Function("GetSkillCost", &GetSkillCost);
    s.Function("GetSkillWeapon", &GetSkillWeapon);
    s.Function("GetPrevWeaponId", &GetPrevWeaponId);
    s.Function("GetNextWeaponId", &GetNextWeaponId);
    s.Function("GetRangeWeaponId", &GetRangeWeaponId);
    // Its body is with the upgrade rules, as it depends on the player's bag and wallet and not on
    // the loaded tables alone.
    s.Function("crystalEnough", &crystalEnough);
}

}  // namespace reef::Config
