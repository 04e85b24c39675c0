/*
 * Decides whether the player may enter a room or fire, and tells them why when most of these
 * checks fail. Both entry functions run through Enter, which checks the connection and the room's
 * limits, then either loads the battle scene or leaves the present table. The target room waits in
 * enterRoomId meanwhile. Gold is compared with the displayed wallet, not with Me::gold, so a
 * refusal agrees with the balance on screen. CanFire and SetMaxWeapon are linked by a message box,
 * whose callback may run much later.
 */
#include "player/logic.h"

#include "activities/battle_events/arena.h"
#include "activities/tasks/benefit.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "boot/scenes/scene_loading.h"
#include "config/texts.h"
#include "config/weapons.h"
#include "core/analytics/bi.h"
#include "core/analytics/bi_events.h"
#include "core/logging.h"
#include "core/utils/number_format.h"
#include "net/net_monitor.h"
#include "net/requests/cannon.h"
#include "net/requests/table.h"
#include "player/me.h"
#include "player/room_list.h"
#include "player/wallet.h"
#include "store/shop/shop.h"
#include "ui/notices/message_box.h"
#include "ui/notices/message_tip.h"

namespace reef::Logic {
namespace {

// The choice matters just when a table is being left; from outside a table both roads load the
// battle scene alike.
enum class Road { ThroughLobby, Straight };

int64_t ShownGold() { return HandlerPlayerProperty::Inst().gold; }

/// Tells the player why not.
bool MeetsLimits(int roomId) {
    const auto room = RoomList::GetRoomInfo(roomId);
    if (!room) {
        GameLogger::LogErrorFormat("Not found room info : {0}", roomId);
        return false;
    }
    // The weapon is checked before the gold, so a player short of both sees the weapon tip.
    // Without a config for the weapon there is a log line instead of a tip, but entry is still
    // refused.
    if (Me::weaponId < room->minWeapon) {
        if (const auto weapon = Config::GetWeapon(room->minWeapon)) {
            MessageTip::Inst()->Show(
                Config::StrFormat("string_fangjiantiaozhuan2", Utils::FormatNumber(weapon->multiple)));
        } else {
            GameLogger::LogErrorFormat("Not found weapon config : {0}", room->minWeapon);
        }
        return false;
    }
    // The minimum itself is enough: with minGold 1000, 999 is refused and 1000 passes.
    if (ShownGold() < room->minGold) {
        MessageTip::Inst()->Show(Config::StrFormat("string_fangjiantiaozhuan1", Utils::FormatNumber(room->minGold)));
        return false;
    }
    return true;
}

void Enter(int roomId, bool force, Road road) {
    // Room 0 has no limits to look up. The connection is tested first, so no limit tip appears
    // when that test fails.
    if (!NetMonitor::Inst().CheckState() || (roomId > 0 && !MeetsLimits(roomId))) return;
    if (Game::roomId <= 0) {
        // Set before the load, because the battle scene reads it when it starts.
        enterRoomId = roomId;
        SceneLoading::LoadScene("game", "game");
    } else if (force || (roomId != 0 && roomId != Game::BigRoomID())) {
        enterRoomId = roomId;
        if (road == Road::Straight) RoomList::autoQuickStart = true;
        NetSender::LeaveGame();
    } else {
        MessageTip::Inst()->Show(Config::Str(roomId != 0 ? "string_jinzhutiaozhuan5" : "string_jinzhutiaozhuan6"));
    }
}

}  // namespace

void EnterRoom(int roomId, bool force) { Enter(roomId, force, Road::ThroughLobby); }

void EnterGameRoom(int roomId, bool force) { Enter(roomId, force, Road::Straight); }

// Needs a table with the own seat filled, since the seat is used without a null check. The order
// of the tests decides what the player sees: bankruptcy opens the shop before the price of a shot
// is looked at, and too little gold refuses without a message.
bool CanFire() {
    if (Arena::IsOutOfBullets()) return false;
    if (Benefit::isBankrupt) {
        Shop::ShowWindow("gift", true);
        BI::Inst().ReportBi(BIEvents::POP_SHOP_BANKRUPT);
        return false;
    }
    const auto me = Game::players->me();
    if (ShownGold() < me->curWeapon->costGold) return false;
    if (me->maxWeapon->weaponId >= me->curWeapon->weaponId) return true;
    MessageBox::Inst()->Show(&SetMaxWeapon, Config::Str("string_wuqibeilvweijiesuo"));
    return false;
}

void SetMaxWeapon() {
    // The question may outlast the table.
    const auto me = Game::players ? Game::players->me() : nullptr;
    if (!me) return;
    // Walks down from the highest unlocked weapon and stops at the first affordable one; ids with
    // no positive cost are skipped. With 500 gold and costs of 1000, 0 and 400 going down, the
    // third is requested. If none fits, nothing is sent.
    for (int weaponId = me->maxWeapon->weaponId; weaponId >= PlayerInfo::WeaponInfo::minWeaponId; --weaponId) {
        const int cost = Config::GetWeaponCost(weaponId);
        if (cost > 0 && cost <= ShownGold()) return NetSender::ChangeMultiple(weaponId);
    }
}

}  // namespace reef::Logic
