#pragma once

/// Requests about the cannon, its multiple and the wings.
namespace reef::NetSender {

/// In the lobby and at a table. `useRawCrystal` is 0 or 1.
void WeaponForge(int useRawCrystal);
void WeaponForgeFish(int useRawCrystal);

void WeaponUnclockHall();
void WeaponUnclockGame();
/// Goes to the table as soon as a room is held, even before play begins.
void ChangeWeapon(int skinId);
void ChangeWeaponNew(int cannonId, int level);
void ChangeMultiple(int weaponId);
void WeaponUpgrade();

void SendDressWingMsg(int wingId);
void GetWingInfo();
void SetWingSkill(int wingId, int state);

}  // namespace reef::NetSender
