#pragma once

#include <map>

#include "net/record.h"
#include "player/weapon.h"

namespace reef {

/// "wpForge"
struct MsgWeaponForge : MsgBase {
    int reason = 0;
    int spar = 0;                          ///< the stones that a failed forge yields
    int level = 0;                         ///< the new weapon id
    std::map<int, std::string> errorInfo;  ///< the text for each `reason`
    static void Describe(Keys<MsgWeaponForge>& k);
};

/// "game_get_new_battery_upgrade_info": the owned cannon skins and the worn one.
struct MsgNewBatteryUpgradeInfo : MsgBase {
    std::vector<MsgWeaponCrg> list;
    int curCrgId = 0, selLevel = 0;
    static void Describe(Keys<MsgNewBatteryUpgradeInfo>& k);
};

/// "game_upgrade_new_battery"
struct MsgNewBatteryUpgradeBattery : MsgBase {
    int code = 0, userId = 0, crgId = 0, level = 0;
    static void Describe(Keys<MsgNewBatteryUpgradeBattery>& k);
};

/// "game_chg_new_battery": another skin is worn, in the lobby.
struct MsgNewBatteryChangeBattery : MsgBase {
    int code = 0, userId = 0, crgId = 0, level = 0;
    static void Describe(Keys<MsgNewBatteryChangeBattery>& k);
};

/// "chg_new_battery": a seat wears another skin.
struct MsgNewBatteryChangeBatteryGame : MsgBase {
    int code = 0, userId = 0, seatId = 0, crgId = 0, level = 0;
    static void Describe(Keys<MsgNewBatteryChangeBatteryGame>& k);
};

}  // namespace reef
