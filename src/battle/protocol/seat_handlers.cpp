// What a seated player does beside shooting: multiples, the bonus lottery and chat.

#include "battle/protocol/game.h"
#include "battle/protocol/player_info.h"
#include "battle/protocol/seat_records.h"
#include "battle/protocol/seats.h"
#include "config/weapons.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/events/social_events.h"
#include "net/handler.h"
#include "net/net_center.h"
#include "net/requests/cannon.h"
#include "platform/bridge/framework.h"
#include "player/me.h"
#include "player/wallet.h"
#include "player/weapon.h"

namespace reef::Handler {
namespace {

/// From this multiple on, the next ones are forged.
constexpr int kForgeGuideWeapon = 2136;
/// At this multiple a player who still wears the first skin moves up to the second.
constexpr int kSecondSkinWeapon = 2114;
constexpr int kFirstSkin = 1, kSecondSkin = 2;

// Reads the multiple from curWeapon, so callers must change that weapon first.
void AnnounceMultiple(const PlayerInfo& player) {
    constexpr bool kLocked = false;
    EventCenter::Trigger(Events::EVT_MULTIPLE_CHANGED, {player.seatId, player.curWeapon->multiple, kLocked});
}

void OnMsgMultipleChanged(const MsgGchg& msg) {
    if (msg.reason > 0) return;
    // A seat of 0 or below stands for the own seat. One above the table's range is passed on as it
    // is, and Seats::At answers it with null.
    const Shared<PlayerInfo> player = Seats::At(msg.seatId > 0 ? msg.seatId : Game::seatId);
    if (!player) return;
    player->curWeapon->Change(msg.gLv);
    // The highest weapon only moves up: with a maximum of 2114, a change to 2110 leaves it alone,
    // while 2120 changes both weapons.
    if (player->maxWeapon->weaponId < msg.gLv) player->maxWeapon->Change(msg.gLv);
    AnnounceMultiple(*player);
}

// Books the own player's side of an upgrade. Cost and gain are independent, and a reply may lack
// either one.
void SettleOwnUpgrade(const MsgWeaponUpgrade& msg) {
    const int multiple = Config::GetWeapon(msg.gLv)->multiple;  // fails for an unknown weapon, before anything is paid
    Me::weaponId = msg.gLv;
    if (msg.consume) HandlerPlayerProperty::Inst().SubtractDiamond(msg.consume->dmd);
    if (msg.gain) HandlerPlayerProperty::Inst().AddGold(msg.gain->chip);
    if (msg.gLv == kForgeGuideWeapon) Weapon::isShowForgeGuide = true;
    Sdk().ReportGunUp(multiple);
}

void OnMsgWeaponUpgrade(const MsgWeaponUpgrade& msg) {
    const Shared<PlayerInfo> player = Seats::At(msg.seatId);
    if (msg.reason != 0 || !player) return;
    // Whose upgrade it is follows from the user id on the seat's record, not from msg.userId,
    // which is not read from the reply.
    const bool isMe = player->userId == Me::userId;
    if (isMe) SettleOwnUpgrade(msg);
    player->maxWeapon->Change(msg.gLv);
    player->curWeapon->Change(msg.gLv);
    EventCenter::Trigger(Events::EVT_WEAPON_UPGRADE, {msg.seatId, msg.gLv, msg.gain ? msg.gain->chip : 0});
    AnnounceMultiple(*player);

    // This must come after maxWeapon has changed, since it tests the weapon just reached. The
    // match is exact, so passing to any other id does not switch the skin. Setting cannonId at
    // once keeps the condition from holding again for a repeated reply.
    if (isMe && player->cannonId == kFirstSkin && player->maxWeapon->weaponId == kSecondSkinWeapon) {
        player->cannonId = kSecondSkin;
        NetSender::ChangeWeapon(kSecondSkin);
    }
}

// The own draw hands over the whole reward, another seat's only its level and prize. A reply
// without a reward stops at the first check, because the second branch reads through the pointer.
void OnMsgLotteryTask(const MsgLotteryTask& msg) {
    if (msg.reason != 0 || !msg.reward) return;
    if (msg.userId == Me::userId) {
        EventCenter::Trigger(Events::EVT_LOTTERY_RESULT, {msg.seatId, msg.reward, Me::userId});
    } else {
        EventCenter::Trigger(Events::EVT_LOTTERY_TIP, {msg.seatId, msg.reward->level, msg.reward->prize});
    }
}

void OnMsgReciveEmoji(const Value& chat) { EventCenter::Trigger(Events::EVT_TABLE_CHAT, {chat}); }

void OnMsgReciveInteractive(const MsgTableSmile& msg) {
    if (msg.code != 0) {
        // Passing the own seat satisfies the seat test in ShowRefusal, so the text appears
        // whatever seat the reply names.
        Seats::ShowRefusal(Game::seatId, msg.str);
    } else if (Seats::IsValid(msg.seatId) && Seats::IsValid(msg.toSeatId)) {  // a flight needs two real seats
        EventCenter::Trigger(Events::EVT_TABLE_SMILE, {msg.seatId, msg.toSeatId, msg.smileId});
    }
}

}  // namespace

REEF_HANDLERS(InitGame) {
    NetCenter::Listen("gup", &OnMsgWeaponUpgrade);
    NetCenter::Listen("lottery_task", &OnMsgLotteryTask);
    NetCenter::Listen("table_chat", &OnMsgReciveEmoji);
    NetCenter::Listen("table_smile", &OnMsgReciveInteractive);
}

REEF_HANDLERS(InitPlay) { NetCenter::Listen("gchg", &OnMsgMultipleChanged); }

}  // namespace reef::Handler
