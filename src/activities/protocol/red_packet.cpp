/*
 * Reads the messages about the newcomer's red packets, adds up the draws of the rooms reached so
 * far and hands the results to NewbieReward, which keeps the state. Reading the info depends on
 * where the player is at that moment, so the same message can give different records in different
 * rooms. The answers to a draw or an exchange count only for the player's own id, and codes other
 * than 0 leave the state alone.
 */
#include "activities/protocol/red_packet.h"

#include "activities/tasks/newbie_reward.h"
#include "battle/protocol/game.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "engine/base/checked.h"
#include "engine/text/strings.h"
#include "net/handler.h"
#include "platform/bridge/sdk_events.h"
#include "player/me.h"
#include "ui/notices/message_tip.h"
#include "ui/rewards/game_reward.h"

// "fowfmpqft" is the server's word for a red packet.

namespace reef {
namespace {

// May run twice for one record: first for the present room, then for the first room with open
// draws, whose lists replace the earlier ones.
void ReadDraws(MsgNewBieRewardInfo& msg, const Json& room) {
    msg.costChipConfig = room.At("cost_chip_conf").AsList<double>();
    msg.rewardConfig = room.At("fowfmpqfts").AsList<float>();
}

void CountOpenDraws(MsgNewBieRewardInfo& msg, const Json& room) {
    const int taken = room.Int("lottery_count");
    const int draws = static_cast<int>(room.At("cost_chip_conf").Elements().size());
    // A finished room adds to neither total, so the difference below counts open draws only. Rooms
    // with 5 of 5, 1 of 4 and 0 of 6 draws taken give 1 taken, a length of 10 and 9 left.
    if (taken >= draws) return;
    // The sum is formed in 64 bits, so it cannot overflow before NarrowToInt sees it.
    msg.totalLotteryCount = NarrowToInt(int64_t{msg.totalLotteryCount} + taken);
    msg.totalConfigLength += draws;
    msg.leftLotteryCount = NarrowToInt(int64_t{msg.totalConfigLength} - msg.totalLotteryCount);
    // exchange lets only the first open room go on to set the next draw; later ones add to the
    // totals alone. In the example above lotteryCount becomes 1, from the second room.
    if (std::exchange(msg.isInitConfig, true)) return;
    msg.lotteryCount = taken;
    msg.costChip = room.Double("cost_chip");
    ReadDraws(msg, room);
}

void ReadRooms(MsgNewBieRewardInfo& msg, const Json& info) {
    // Tested before the room check, so an empty list fails even outside a room. The call of back()
    // below relies on it.
    if (msg.roomList.empty()) Fail("the red packets name no rooms");
    if (!NewbieReward::InRoom()) return;  // a table's news that comes after the player has left it
    const std::string kind = NewbieReward::CurrentRoomKind();
    const int here = Strings::ParseInt(kind);
    msg.isLastRoom = here == msg.roomList.back();
    // If info has no entry for the present room, isShow stays false, yet the loop below still
    // counts the draws of other rooms.
    if (const auto room = info.Find(kind)) {
        msg.isShow = true;
        msg.curRoomLotteryCount = room->Int("lottery_count");
        ReadDraws(msg, *room);
    }
    for (const int other : msg.roomList) {
        const auto room = info.Find(std::to_string(other));
        // Rooms are compared by number, while the order of roomList decides which open one comes
        // first. With rooms 1, 2, 3 and the player in 2, room 3 is skipped.
        if (room && other <= here) CountOpenDraws(msg, *room);
    }
}

int64_t ReadUserId(const Json& id) { return id.IsNull() ? 0 : id.AsLong(); }

}  // namespace

REEF_REPLY("new_user_envelopes_info", MsgNewBieRewardInfo);
REEF_REPLY("game_new_user_fowfmpqft_lottery", MsgNewBieRewardLottery);
REEF_REPLY("game_new_user_fowfmpqft_huanqu", MsgNewBieRewardHuanqu);

void MsgNewBieRewardInfo::Describe(Keys<MsgNewBieRewardInfo>& k) {
    k.Required("rooms_order", REEF_FIELD(roomList));
    k.In("info");
    k.Optional("fowfmpqft", REEF_FIELD(rewardNum));
    k.Optional("end_time", REEF_FIELD(endTime));
    k.Optional("show_type", REEF_FIELD(rewardType));
    // Needs roomList, which is read above from outside "info"; ReadRooms itself gets the object
    // inside "info".
    k.Then(ReadRooms);
}

void MsgNewBieRewardLottery::Describe(Keys<MsgNewBieRewardLottery>& k) {
    k.Optional("userId", REEF_FIELD(userId), ReadUserId);
    REEF_OPTIONAL(gameId, code, rwd);
}

void MsgNewBieRewardHuanqu::Describe(Keys<MsgNewBieRewardHuanqu>& k) {
    k.Optional("userId", REEF_FIELD(userId), ReadUserId);
    REEF_OPTIONAL(gameId, code);
}

namespace Handler {
namespace {

void OnMsgNewbieReward(const MsgNewBieRewardInfo& msg) {
    // Outside a room ReadRooms leaves early with the totals at 0, and such a record must not
    // replace the stored state.
    if (NewbieReward::InRoom()) NewbieReward::SetNewbieReward(msg);
}

void OnMsgNewbieRewardLottery(const MsgNewBieRewardLottery& msg) {
    if (msg.userId != Me::userId) return;
    // Only code 0 changes the state. Codes 1 to 3 show their reason, and other codes are passed
    // over in silence.
    switch (msg.code) {
        case 0: return NewbieReward::SetNewbieRewardLottery(msg);
        case 1: return MessageTip::Inst()->Show("房间未开启");
        case 2: return MessageTip::Inst()->Show("抽奖次数用完");
        case 3: return MessageTip::Inst()->Show("开火数不足");
        default: return;
    }
}

void OnMsgNewbieRewardHuanqu(const MsgNewBieRewardHuanqu& msg) {
    constexpr int kPhoneCreditItem = 3208;
    if (msg.userId != Me::userId) return;
    if (msg.code != 0) return MessageTip::Inst()->Show("需要累计50元才能兑换哦");
    NewbieReward::SetNewbieRewardHuanqu(msg);
    GameReward::ShowReward({MsgGiftItem(kPhoneCreditItem, 1)});
}

void OnEvtMultipleChange(const Args& args) {
    // The first argument is a seat: changes at other seats must not count towards this player's
    // draws.
    if (!NewbieReward::isShowNewbieTask || args.Int(0) != Game::seatId) return;
    NewbieReward::CountShots(args.Int(1));
    EventCenter::Trigger(Events::EVT_NEWBIE_REWARD_CHANGE);
}

}  // namespace

REEF_HANDLERS(InitNewbieReward) {
    EventCenter::Listen(Events::EVT_MULTIPLE_CHANGED, &OnEvtMultipleChange);
    EventCenter::Listen(SdkEvents::MSG_LOGOUT, &NewbieReward::OnLogout);
    NetCenter::Listen("new_user_envelopes_info", &OnMsgNewbieReward);
    NetCenter::Listen("game_new_user_fowfmpqft_lottery", &OnMsgNewbieRewardLottery);
    NetCenter::Listen("game_new_user_fowfmpqft_huanqu", &OnMsgNewbieRewardHuanqu);
}

}  // namespace Handler
}  // namespace reef
