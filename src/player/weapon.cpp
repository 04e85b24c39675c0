/*
 * Answers which gun skins are unlocked, at what level and at what upgrade cost. Skins are shared
 * objects in unlockGunList, while gunCrgId and gunLevel describe the equipped one and have to
 * change together.
 */
#include "player/weapon.h"

#include "player/bag.h"
#include "player/records/game_data.h"

namespace reef {

static bool HasCost(const MsgWeaponCrg& skin) {
    // Level n pays entry n - 1, so with three entries levels 1 to 3 have a cost and level 4 has
    // none.
    return skin.curLevel >= 1 && skin.curLevel <= std::ssize(skin.consumes);
}

int MsgWeaponCrg::nextLevelConsume() const {
    return HasCost(*this) && curLevel < maxLevel ? consumes[curLevel - 1] : 0;
}

bool MsgWeaponCrg::CheckConsume() const {
    const auto held = Bag::GetItemInfoById(consumeItemId);
    return held && HasCost(*this) && held->count >= consumes[curLevel - 1];
}

namespace Weapon {

void SetWeaponData(const MsgGameData& data) {
    if (!data.IsFishGame()) return;
    gunCrgId = data.gdata.gunCrgId;
    rareGunLists = data.gdata.rareGunLists;
    rareGunDict = data.gdata.rareGunDict;
}

bool IsUnlocked(int crgId) { return GetWeaponCrg(crgId) != nullptr; }

Shared<MsgWeaponCrg> GetWeaponCrg(int crgId) {
    for (const auto& skin : unlockGunList) {
        if (skin->crgId == crgId) return skin;
    }
    return nullptr;
}

void UpdateWeaponCrgLevel(int crgId, int level) {
    const auto skin = GetWeaponCrg(crgId);
    if (!skin) return;
    skin->curLevel = level;
    // gunLevel is a copy of the equipped skin's level, so it must follow.
    if (crgId == gunCrgId) gunLevel = level;
}

void ChangeWeaponCrgLevel(int crgId, int level) {
    gunCrgId = crgId;
    gunLevel = level;
}

void ChangeWeaponCrg(int crgId) {
    const auto skin = GetWeaponCrg(crgId);
    // A skin that is not unlocked is equipped at level 1.
    ChangeWeaponCrgLevel(crgId, skin ? skin->curLevel : 1);
}

}  // namespace Weapon
}  // namespace reef
