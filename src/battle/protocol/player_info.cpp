/*
 * Keeps what the client knows of one seated player: balances, looks, and the current and highest
 * cannon multiple. The constructor copies a table snapshot entry and replaces or skips values that
 * the client cannot use. Later, ChangeData applies new balances and announces them,
 * WeaponInfo::Change reloads a multiple from the weapon tables, and fireInterval derives the
 * firing pace from all of this.
 */
#include "battle/protocol/player_info.h"

#include <algorithm>

#include "config/item_id.h"
#include "config/weapons.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "lobby/wings/wing.h"
#include "player/weapon.h"

namespace reef {
namespace {

constexpr int kFirstSkin = 1;
constexpr int kNotGiven = -1;
constexpr float kSuperFuryInterval = 0.1f;
constexpr int kSwiftWing = 13902;
constexpr float kSwiftWingInterval = 0.1667f;

bool Holds(const std::vector<int>& ids, int64_t id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

// A cannon skin missing from Weapon::allGunList falls back to skin 1, so that list must be loaded
// before any player is built. Both WeaponInfo objects fail on a weapon id that the weapon table
// lacks.
PlayerInfo::PlayerInfo(const MsgTableInfo::Player& entry)
    : userId(entry.uid),
      name(entry.nm),
      gold(entry.chip),
      diamond(entry.dmd),
      seatId(entry.sid),
      level(entry.uLv),
      charm(entry.charm),
      purl(entry.purl),
      sex(entry.sex),
      vipLv(entry.vipLv),
      cannonId(Holds(*Weapon::allGunList, entry.crgId) ? entry.crgId : kFirstSkin),
      cannonLevel(entry.crgLevel),
      curWeapon(std::make_shared<WeaponInfo>(entry.gLvNow)),
      maxWeapon(std::make_shared<WeaponInfo>(entry.gLv)),
      rareGunDict(entry.rareGunDict) {
    // A value of -1 means not given and leaves the default 0, while a real 0 is taken over.
    if (entry.leftBullet != kNotGiven) leftBullet = entry.leftBullet;
    if (entry.score != kNotGiven) score = entry.score;
    if (!entry.dailyTask.empty()) dailyTask = entry.dailyTask;
    // The entry carries the wing id plus the server's offset, but the list holds bare ids: 13902
    // is looked up as 3902. An unknown wing leaves dressWing 0 and wingInfo empty.
    if (Holds(Wing::GetAllWingIds(), int64_t{entry.dressWing} - ItemId::kServerOffset)) {
        dressWing = entry.dressWing;
        wingInfo = std::make_shared<MsgTableInfo::Player::WingInfo>(entry.wingInfo);
    }
}

void PlayerInfo::ChangeData(const MsgChg::Ud& change) {
    // Apply's result decides whether the event is sent; charm below changes without one.
    if (MsgChg::Apply(change.chip, gold)) EventCenter::Trigger(Events::EVT_GOLD_INFO_CHG, {userId, gold});
    if (MsgChg::Apply(change.diamond, diamond)) EventCenter::Trigger(Events::EVT_DIAMOND_INFO_CHG, {userId, diamond});
    MsgChg::Apply(change.charm, charm);
}

void PlayerInfo::WeaponInfo::Change(int id) {
    // Looked up before any field is written, so a failure leaves the old multiple whole.
    const auto weapon = Config::GetWeapon(id);
    if (!weapon) Fail("unknown weapon {}", id);
    weaponId = id;
    multiple = weapon->multiple;
    costGold = weapon->weaponCost;
    interval = weapon->cooldown;

    const auto unlock = Config::GetWeaponUnlock(id);
    // No unlock row means the top of the ladder, and the zeros say so.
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
    // Super fury beats the wing, and the wing beats the weapon: 0.1 s is ten shots a second,
    // 0.1667 s about six. The wing is compared with its offset included, as dressWing stores it.
    if (isSuperFury) return kSuperFuryInterval;
    return dressWing == kSwiftWing ? kSwiftWingInterval : curWeapon->interval;
}

void PlayerInfo::WeaponInfo::Describe(Members<WeaponInfo>& m) {
    REEF_FIELDS(WeaponInfo, weaponId, multiple, costGold, interval, unlock_weaponId, unlock_multiple, unlock_spendDmd,
                unlock_recvGold);
    m.Method("Change", &WeaponInfo::Change);
}

void PlayerInfo::Describe(Members<PlayerInfo>& m) {
    REEF_FIELDS(PlayerInfo, userId, name, gold, diamond, seatId, level, charm, purl, sex, vipLv, leftBullet, score,
                cannonId, cannonLevel, curWeapon, maxWeapon, dressWing, rareGunDict, lockFishId, isFury, laserSkillId,
                isDrill, isSuperFury, isRobot);
    m.Property("fireInterval", &PlayerInfo::fireInterval);
}

REEF_EXPOSE(WeaponInfo, s) {
    s.Variable("minWeaponId", &PlayerInfo::WeaponInfo::minWeaponId);
    s.Variable("maxWeaponId", &PlayerInfo::WeaponInfo::maxWeaponId);
}

}  // namespace reef
