#include "battle/protocol/player_info.h"

#include "config/weapons.h"

namespace reef {
namespace {

constexpr float kSuperFuryInterval = 0.1f;
constexpr int kSwiftWing = 13902;
constexpr float kSwiftWingInterval = 0.1667f;

}  // namespace

void PlayerInfo::WeaponInfo::Change(int id) {
    const auto weapon = Config::GetWeapon(id);
    if (!weapon) Fail("unknown weapon {}", id);
    weaponId = id;
    multiple = weapon->multiple;
    costGold = weapon->weaponCost;
    interval = weapon->cooldown;

    const auto unlock = Config::GetWeaponUnlock(id);
    if (!unlock) {
        unlock_weaponId = unlock_multiple = unlock_spendDmd = unlock_recvGold = 0;
        return;
    }
    unlock_weaponId = unlock->nextWeaponId;
    unlock_spendDmd = unlock->unlockCost;
    unlock_recvGold = unlock->unlockAward;
    if (const auto next = Config::GetWeapon(unlock_weaponId)) unlock_multiple = next->multiple;
}

float PlayerInfo::fireInterval() const {
    if (isSuperFury) return kSuperFuryInterval;
    return dressWing == kSwiftWing ? kSwiftWingInterval : curWeapon->interval;
}

}  // namespace reef
