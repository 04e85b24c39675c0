// Forging, cannon skins and wings.

#include <algorithm>

#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "battle/protocol/seat_records.h"
#include "battle/protocol/seats.h"
#include "config/game_config.h"
#include "config/texts.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "lobby/wings/wing.h"
#include "net/handler.h"
#include "player/me.h"
#include "player/records/battery.h"
#include "player/records/cannons.h"
#include "player/records/wings.h"
#include "ui/notices/message_box.h"
#include "ui/notices/message_tip.h"

namespace reef::Handler {
namespace {

// Worn at a seat when the reported skin is not in this client's list.
constexpr int kDefaultSkin = 1;

/// Tells the player when a change of skin was refused.
bool IsRefused(int code) {
    // Code 0 is success. The message is shown here, so a caller only has to leave when the result
    // is true.
    if (code != 0) MessageBox::Inst()->Show(Config::Str("string_huanpaoshibai"));
    return code != 0;
}

void WearIfOwn(int userId, int crgId, int level) {
    if (userId != Me::userId) return;
    // The weapon changes before the event, so a listener that reads Weapon finds the new skin and
    // level. Changes by other players end at the test above.
    Weapon::ChangeWeaponCrgLevel(crgId, level);
    EventCenter::Trigger(Events::EVT_WEAPON_CHANGED_VIEW, {userId, crgId});
    MessageTip::Inst()->Show(Config::Str("string_zhuangbeichenggong"));
}

void OnMsgWeaponForge(const MsgWeaponForge& msg) {
    // In the lobby, the forge window takes the new level when its show is over.
    if (const auto seat = Game::roomId > 0 ? Seats::At(Game::seatId) : nullptr; seat && msg.reason == 0) {
        Me::weaponId = msg.level;
        // At a table the new level goes to the player's data and to the seat together. In the
        // lobby there is no seat, and with a reason other than 0 the forging changed nothing, so
        // both are left alone.
        seat->maxWeapon->Change(msg.level);
    }
    // Sent in every case, a refusal included; the whole message goes along so that a listener can
    // read the reason.
    EventCenter::Trigger(Events::EVT_WEAPON_FORGE, {msg});
}

void OnMsgActiveGun(const MsgActiveGun&) {}

void OnMsgNewBatteryUpgradeInfo(const MsgNewBatteryUpgradeInfo& msg) {
    // The owned skins move to the front of those that may be shown; the others are unknown to this client.
    std::vector<int>& shown = *GameConfig::gunConfig;
    std::vector<Shared<MsgWeaponCrg>> owned;
    // Walking backwards while moving each find to the front leaves the skins in the server's
    // order. With 1, 2, 3, 4 shown and 3, 2 owned, 2 moves first and gives 2, 1, 3, 4, then 3
    // gives 3, 2, 1, 4.
    for (auto skin = msg.list.rbegin(); skin != msg.list.rend(); ++skin) {
        const auto place = std::ranges::find(shown, skin->crgId);
        if (place == shown.end()) continue;
        // Moves one element to the front and shifts those before it by one, in place: the list in
        // GameConfig itself is reordered.
        std::rotate(shown.begin(), place, place + 1);
        owned.insert(owned.begin(), std::make_shared<MsgWeaponCrg>(*skin));
    }
    // Taken after the loop, once the owned skins stand in front.
    Weapon::allGunList = GameConfig::gunConfig;
    Weapon::unlockGunList = std::move(owned);
    Weapon::gunCrgId = msg.curCrgId;
    Weapon::gunLevel = msg.selLevel;
}

void OnMsgNewBatteryUpgradeBattery(const MsgNewBatteryUpgradeBattery& msg) {
    if (msg.code != 0) {
        MessageBox::Inst()->Show(Config::Str("string_shengjieshibai"));
    } else if (msg.userId == Me::userId) {
        // Updated before the event below, so the windows that hear it read the new level.
        Weapon::UpdateWeaponCrgLevel(msg.crgId, msg.level);
        MessageBox::Inst()->Show(Config::StrFormat("string_shengjiechenggong", msg.level));
        EventCenter::Trigger(Events::EVT_WEAPON_UPGRADE_NEW);
    }
}

// The lobby's reply: no seat is touched, and only the player's own change counts.
void OnMsgNewBatteryChangeBattery(const MsgNewBatteryChangeBattery& msg) {
    if (!IsRefused(msg.code)) WearIfOwn(msg.userId, msg.crgId, msg.level);
}

void OnMsgNewBatteryChangeBatteryGame(const MsgNewBatteryChangeBatteryGame& msg) {
    if (IsRefused(msg.code)) return;
    WearIfOwn(msg.userId, msg.crgId, msg.level);
    // From here on the change is applied for any player at the table, not only the own one. A seat
    // that cannot be found ends it, though the own weapon has already changed.
    const auto seat = Seats::At(msg.seatId);
    if (!seat) return;
    // A skin missing from allGunList is replaced by skin 1 at the seat, while the level is kept as
    // reported.
    seat->cannonId = std::ranges::count(*Weapon::allGunList, msg.crgId) > 0 ? msg.crgId : kDefaultSkin;
    seat->cannonLevel = msg.level;
    EventCenter::Trigger(Events::EVT_WEAPON_CHANGED, {msg.seatId, msg.crgId});
}

void OnMsgChangeWeapon(const MsgChangeGun& msg) {
    if (IsRefused(msg.reason) || msg.userId != Me::userId) return;
    Weapon::ChangeWeaponCrg(msg.crgId);
    EventCenter::Trigger(Events::EVT_WEAPON_CHANGED_VIEW, {msg.userId, msg.crgId});
}

void OnMsgChangeWeaponGame(const MsgChangeGun& msg) {
    // Without a table's players the message is dropped whole, the own skin included.
    if (IsRefused(msg.reason) || !Game::players) return;
    if (const auto seat = Seats::At(msg.seatId)) {
        seat->cannonId = msg.crgId;
        EventCenter::Trigger(Events::EVT_WEAPON_CHANGED, {msg.seatId, msg.crgId});
    }
    // Reached even when no seat was found, so the own skin follows the server in any case.
    if (msg.userId != Me::userId) return;
    Weapon::gunCrgId = msg.crgId;
    EventCenter::Trigger(Events::EVT_WEAPON_CHANGED_VIEW, {msg.userId, msg.crgId});
}

void OnMsgGameWingData(const MsgUserWingInfo& msg) {
    if (msg.code == 0) Wing::InitWingsInfo(msg.wingExpire, msg.wingState);
}

void OnMsgSetWingState(const Json& message) {
    // This message is read as raw JSON, with its content two levels down. The wing and its state
    // come in the server's numbering and are converted before Wing sees them.
    const Json ret = message.At("result").At("ret");
    if (ret.At("code").AsInt() == 0)
        Wing::SetWingState(WingIdFromServer(ret.At("wingId").AsInt()), WingStateFromServer(ret.At("state").AsInt()));
    // A refusal too: the switch goes back to the state that holds.
    EventCenter::Trigger(Events::EVT_WING_SKILL_STATE);
}

void OnMsgWingDress(const MsgWingDress& msg) {
    // A refusal leaves the worn wing as it is and tells the player nothing here.
    if (msg.code == 0) Wing::SetWingDress(msg);
}

}  // namespace

// Some names differ only by the prefix "game_" yet lead to different handlers: "chg_new_battery"
// and "chgGunCrg" also update a seat at the table, while their prefixed forms touch only the
// player's own weapon.
REEF_HANDLERS(InitLobby) {
    NetCenter::Listen("wpForge", &OnMsgWeaponForge);
    NetCenter::Listen("game_activeGunCrg", &OnMsgActiveGun);
    NetCenter::Listen("game_get_new_battery_upgrade_info", &OnMsgNewBatteryUpgradeInfo);
    NetCenter::Listen("game_upgrade_new_battery", &OnMsgNewBatteryUpgradeBattery);
    NetCenter::Listen("game_chg_new_battery", &OnMsgNewBatteryChangeBattery);
    NetCenter::Listen("chg_new_battery", &OnMsgNewBatteryChangeBatteryGame);
    NetCenter::Listen("game_chgGunCrg", &OnMsgChangeWeapon);
    NetCenter::Listen("chgGunCrg", &OnMsgChangeWeaponGame);
    NetCenter::Listen("game_update_wing_info", &OnMsgGameWingData);
    NetCenter::Listen("game_set_wing_state", &OnMsgSetWingState);
    NetCenter::Listen("game_dressWing", &OnMsgWingDress);
}

}  // namespace reef::Handler
