/*
 * Turns the server's pearl messages into records and keeps the latest of them in PearlGiftData for
 * the rest of the game. The Describe methods map the keys of a reply to fields and derive the few
 * fields that have no key. A handler then stores the record and triggers an event, in that order,
 * so that a listener finds the new state in place. The stored task is shared: drops and rewards
 * write their countdown into it, while a message without a fish replaces it whole.
 */
#include "activities/protocol/pearl_gift.h"

#include <algorithm>

#include "activities/battle_events/pearl_gift_data.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "engine/base/expose.h"
#include "net/handler.h"
#include "player/hall.h"

namespace reef {
namespace {

// Positions are counted from 1, so 30 is itself a valid position and 0 is not.
constexpr int kShellCount = 30;

// A null code counts as 0 and so as success; a number other than 0 gives false.
bool ReadIsZero(const Json& code) { return code.IsNull() || code.AsInt() == 0; }
// The opposite default to ReadIsZero: null gives false, and so does a number other than 1.
bool ReadIsOne(const Json& flag) { return !flag.IsNull() && flag.AsInt() == 1; }

/// The four colours of crystal show as one entry, with the count of the first.
std::vector<MsgGrowUpRewardItemData> ReadPackItems(const Json& array) {
    constexpr std::string_view kCrystals[] = {"item:13111", "item:13112", "item:13113", "item:13114"};
    std::vector<MsgGrowUpRewardItemData> items;
    bool hasCrystals = false;
    for (auto& item : ListOf<MsgGrowUpRewardItemData::Read>(array)) {
        if (std::ranges::count(kCrystals, item.name) > 0) {
            // exchange hands back the old flag, so the first crystal in the list passes and sets
            // it, and later ones are dropped. Crystals 13112 with count 5 and 13111 with count 3
            // become one item:13511 with count 5: the order of the list decides, not the number of
            // the item.
            if (std::exchange(hasCrystals, true)) continue;
            item.name = "item:13511";
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

REEF_REPLY("game_notify_peal_task_info", MsgPearlGiftTaskInfo);
REEF_REPLY("game_peal_present_reward", MsgPearlPresentReward);
REEF_REPLY("game_peal_present_open_check", MsgPearlGameShowDock);
REEF_REPLY("game_peal_present_discount_gift_info", MsgPearlBankruptGift);
REEF_REPLY("game_peal_present_free_discount_rewards", MsgPearlBankruptFreeGift);
REEF_RECORD(MsgPearlGift);

void TaskInfo::Describe(Keys<TaskInfo>& k) { REEF_OPTIONAL(current_peal_count, require_peal_count, task_id, items); }

void MsgPearlGiftTaskInfo::Describe(Keys<MsgPearlGiftTaskInfo>& k) {
    k.Required("task_info", REEF_FIELD(taskInfo));
    REEF_OPTIONAL(countdown_sec, fish_id, drop_num);
}

void MsgPearlPresentReward::Describe(Keys<MsgPearlPresentReward>& k) {
    k.Optional("code", REEF_FIELD(success), ReadIsZero);
    REEF_OPTIONAL(countdown_sec, rewards, task_info);
    // An empty task_info means that no task follows. Clearing the pointer lets readers tell that
    // from a task whose fields merely have their defaults.
    k.Then([](MsgPearlPresentReward& msg, const Json& result) {
        if (result.Get("task_info").Size() == 0) msg.task_info = nullptr;
    });
}

void MsgPearlGameShowDock::Describe(Keys<MsgPearlGameShowDock>& k) { k.Optional("is_open", REEF_FIELD(isOpen)); }

void MsgPearlGift::Describe(Keys<MsgPearlGift>& k) {
    // An empty res means that the board is closed. The condition below tests isOpen, so this field
    // has to be described before it.
    k.Optional("res", REEF_FIELD(isOpen), [](const Json& res) { return res.Size() > 0; });
    k.OnlyIf([](const MsgPearlGift& msg) { return msg.isOpen; });
    k.In("res");
    REEF_OPTIONAL(usedPositions, slotTimes, dayLeftSeconds);
    k.Optional("isRoundEnd", REEF_FIELD(isRoundEnd), ReadIsOne);
    k.Optional("hasGotSlotTime", REEF_FIELD(hasGotSlotTime), ReadIsOne);
    // No key of the reply fills this field; the step below derives it from usedPositions, which
    // must therefore be read by then.
    k.Computed(REEF_FIELD(canUsePos));
    k.Then([](MsgPearlGift& msg, const Json&) {
        // Collects the free positions in ascending order. With usedPositions 1 and 3, canUsePos
        // becomes 2, 4, 5 and so on up to 30, 28 entries in all. Duplicates or numbers outside 1
        // to 30 in usedPositions change nothing.
        for (int position = 1; position <= kShellCount; ++position) {
            if (std::ranges::count(msg.usedPositions, position) == 0) msg.canUsePos.push_back(position);
        }
    });
}

void MsgPearBankruptGiftInfo::Describe(Keys<MsgPearBankruptGiftInfo>& k) {
    // ReadPackItems may return fewer entries than the server sent, because it merges the crystals.
    k.Required("product_items", REEF_FIELD(list), ReadPackItems);
    REEF_OPTIONAL(exchange_count, exchange_item, product_id, buy_count, buy_limit);
}

void MsgPearlBankruptGift::Describe(Keys<MsgPearlBankruptGift>& k) {
    k.Optional("code", REEF_FIELD(isOpen), ReadIsZero);
    k.OnlyIf([](const MsgPearlBankruptGift& msg) { return msg.isOpen; });
    k.In("discount_info");
    k.Optional("left_second", REEF_FIELD(countdown));
    k.Required("product_list", REEF_FIELD(giftList));
}

void MsgPearlBankruptFreeGift::Describe(Keys<MsgPearlBankruptFreeGift>& k) {
    k.Optional("code", REEF_FIELD(success), ReadIsZero);
    k.Required("rewards", REEF_FIELD(list));
}

namespace Handler {
namespace {

template <class Record>
void Keep(Shared<Record>& slot, const Record& msg, std::string_view event) {
    // Puts a fresh copy into the slot instead of changing the old record, so whoever still holds
    // the old pointer keeps the old values. The slot is filled before the event, since listeners
    // may read it at once.
    slot = std::make_shared<Record>(msg);
    EventCenter::Trigger(event);
}

void SetTaskCountdown(int seconds) {
    // Changes the stored task in place, without an event of its own. Before a first task has been
    // stored there is nothing to update, and the seconds are not kept for later.
    if (PearlGiftData::msgPearlGiftTaskInfo) PearlGiftData::msgPearlGiftTaskInfo->countdown_sec = seconds;
}

// Takes the raw reply, so it has to step into "result" itself, as OnMsgPearlPresentNotice does. It
// triggers no event.
void OnMsgPearlResInfo(const Json& reply) { Hall::pearl_res = reply.At("result").String("peal_res_name"); }

void OnMsgPearlPresentNotice(const Json& reply) {
    PearlGiftData::lobbyCountDown = reply.At("result").At("notice_info").Int("countdown_sec");
    EventCenter::Trigger(Events::ZHENZHU_LOBBY_TIME);
}

void OnMsgPearlShowDock(const MsgPearlGameShowDock& msg) {
    PearlGiftData::isShowDock = msg.isOpen;
    EventCenter::Trigger(Events::ZHENZHU_UPDATE_DOCK);
}

void OnMsgPearlTaskInfo(const MsgPearlGiftTaskInfo& msg) {
    // Without a fish the message is the current task and replaces the stored one. With a fish it
    // is a drop: it goes to fishCreatePearl, and of the stored task only the countdown changes,
    // not its pearl count.
    if (msg.fish_id == 0) return Keep(PearlGiftData::msgPearlGiftTaskInfo, msg, Events::ZHENZHU_UPDATE_TASK);
    SetTaskCountdown(msg.countdown_sec);
    Keep(PearlGiftData::fishCreatePearl, msg, Events::ZHENZHU_CREATE);
}

void OnMsgPresentReward(const MsgPearlPresentReward& msg) {
    // The stored task stays the finished one apart from its countdown; the next task is found in
    // the task_info of the reward record. The countdown is set first, so that it is current when
    // the event of Keep fires.
    SetTaskCountdown(msg.countdown_sec);
    Keep(PearlGiftData::msgPearlPresentReward, msg, Events::ZHENZHU_FINISH_TASK);
}

void OnMsgPearlBankruptGift(const MsgPearlBankruptGift& msg) {
    Keep(PearlGiftData::msgPearBankruptGift, msg, Events::ZHENZHU_BANKRUPT_GIFTINFO);
}

void OnMsgPearlBkrptFreeGift(const MsgPearlBankruptFreeGift& msg) {
    Keep(PearlGiftData::msgPearlBankruptFreeGift, msg, Events::ZHENZHU_BANKRUPT_FREE_SUCCESS);
}

}  // namespace

REEF_HANDLERS(InitActivityPearlGift) {
    NetCenter::Listen("game_peal_present_res_info", &OnMsgPearlResInfo);
    NetCenter::Listen("game_peal_present_open_check", &OnMsgPearlShowDock);
    NetCenter::Listen("game_notify_peal_task_info", &OnMsgPearlTaskInfo);
    NetCenter::Listen("game_peal_present_reward", &OnMsgPresentReward);
    NetCenter::Listen("game_peal_present_discount_gift_info", &OnMsgPearlBankruptGift);
    NetCenter::Listen("game_peal_present_free_discount_rewards", &OnMsgPearlBkrptFreeGift);
    NetCenter::Listen("game_peal_present_notice", &OnMsgPearlPresentNotice);
}

}  // namespace Handler

namespace PearlGiftData {

REEF_EXPOSE(PearlGiftData, s) {
    REEF_VARIABLES(isLeft, isShowDock, lobbyCountDown, msgPearlGiftTaskInfo, fishCreatePearl, msgPearlPresentReward,
                   msgPearBankruptGift, msgPearlBankruptFreeGift, isOpenBankruptGift, showPearGift);
}

}  // namespace PearlGiftData
}  // namespace reef
