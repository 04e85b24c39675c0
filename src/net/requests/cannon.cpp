/*
 * Sends cannon and wing requests, several of which exist twice: once for the lobby and once for
 * the table, with the same action and parameters. The caller picks the right twin, except in
 * ChangeWeapon, which decides by the room id.
 */
#include "net/requests/cannon.h"

#include "battle/protocol/game.h"
#include "net/net_sender.h"

namespace reef::NetSender {

void WeaponForge(int useRawCrystal) { SendFishMsg("game", "wpForge", {{"spar", useRawCrystal}}); }

void WeaponForgeFish(int useRawCrystal) { SendTableMsg("table_call2", "wpForge", {{"spar", useRawCrystal}}); }

void WeaponUnclockHall() { SendFishMsg("game", "activeGunCrg"); }

void WeaponUnclockGame() { SendTableMsg("table_call2", "activeGunCrg"); }

void ChangeWeapon(int skinId) {
    // Only the addressing differs between the two; the skin is added once below for both. Room 0
    // takes the lobby form, room 12 the table form.
    JObjectWrapper request =
        Game::roomId > 0 ? WrapTableMsg("table_call2", "chgGunCrg") : WrapFishMsg("game", "chgGunCrg");
    Send(request.SetParam("crgId", skinId));
}

void ChangeWeaponNew(int cannonId, int level) {
    SendSeatedMsg("chg_new_battery", {{"batteryId", cannonId}, {"level", level}});
}

void ChangeMultiple(int weaponId) { SendTableMsg("table_call2", "gchg", {{"gLv", weaponId}}); }

void WeaponUpgrade() { SendTableMsg("table_call2", "gup"); }

// The key is wingID here but wingId in SetWingSkill.
void SendDressWingMsg(int wingId) { SendSeatedMsg("dressWing", {{"wingID", wingId}}); }

void GetWingInfo() { SendFishMsg("game", "update_wing_info"); }

void SetWingSkill(int wingId, int state) {
    SendFishMsg("game", "set_wing_state", {{"wingId", wingId}, {"state", state}});
}

}  // namespace reef::NetSender
