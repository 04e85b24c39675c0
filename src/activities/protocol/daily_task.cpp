/*
 * Reads the day's quest list and the reward of an opened box, and keeps both in ActivityDailyTask
 * for the windows to show. The update reply carries only ids and progress; its handler joins them
 * with the quest config, sorts the result and triggers the main view's event. The reward handler
 * stores the claimed boxes and the gifts before it picks the event for an ordinary or the last
 * box.
 */
#include "activities/protocol/daily_task.h"

#include <algorithm>

#include "activities/tasks/daily_task_model.h"
#include "config/item_id.h"
#include "config/tasks.h"
#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "core/logging.h"
#include "engine/text/strings.h"
#include "net/handler.h"
#include "player/reward_ids.h"
#include "player/reward_readers.h"

namespace reef {

REEF_REPLY("daily_quest_update", MsgDailyTaskUpdate);
REEF_REPLY("daily_quest_reward", MsgDailyTaskReward);

void MsgDailyTaskItemData::Describe(Keys<MsgDailyTaskItemData>& k) { REEF_OPTIONAL(Id, v); }

void MsgDailyTaskUpdate::Describe(Keys<MsgDailyTaskUpdate>& k) {
    REEF_OPTIONAL(totalValue);
    REEF_REQUIRED(list, gotReward);
}

int MsgDailyTaskReward::GetProductId(std::string_view key) {
    if (key == "chip") return ItemId::kGold;
    if (key == "dmd") return ItemId::kDiamond;
    if (key == "medal") return ItemId::kMedal;
    // Drops everything up to the first colon, so "x:12" and plain "12" both end as kind 12.
    if (const size_t colon = key.find(':'); colon != key.npos) key.remove_prefix(colon + 1);
    return RewardName::FromKind(Strings::ParseInt(key));
}

// The member's key says what the value means: {"chip": 5000, "card_book": 57} becomes 5000 gold
// and one piece of card 57. Counts are read as long, while a card id is an int.
static std::vector<MsgGiftItem> ReadBoxGifts(const Json& rewards) {
    std::vector<MsgGiftItem> gifts;
    for (const auto& [key, value] : rewards.Members()) {
        if (key == "card_book") {
            gifts.emplace_back(value.AsInt(), 1, MsgGiftItem::kNoCredit);
        } else {
            gifts.emplace_back(MsgDailyTaskReward::GetProductId(key), value.AsLong(), MsgGiftItem::kNoCredit);
        }
    }
    return gifts;
}

void MsgDailyTaskReward::Describe(Keys<MsgDailyTaskReward>& k) {
    k.Optional("totalValue", REEF_FIELD(reason));
    REEF_OPTIONAL(position_id, userId, rewardLevel);
    REEF_REQUIRED(gotReward);
    k.Required("rwx", REEF_FIELD(gifts), ReadBoxGifts);
    k.Then([](MsgDailyTaskReward& msg, const Json& result) { Rewards::CreditIfGranted(msg.gifts, result); });
}

namespace Handler {
namespace {

void OnMsgDailyQuestUpdate(const MsgDailyTaskUpdate& msg) {
    auto& items = ActivityDailyTask::items;
    ActivityDailyTask::activeValue = msg.totalValue;
    // Each update carries the whole list, so the old entries are dropped rather than merged.
    items.clear();
    for (const MsgDailyTaskItemData& task : msg.list) {
        // An id that is no number is left out like an unknown one, so that one bad entry does not cut the day's list.
        const std::optional<int> id = Strings::TryParseInt(task.Id);
        const auto quest = id ? Config::GetDailyQuest(*id) : nullptr;
        if (!quest) {
            GameLogger::LogWarning(task.Id);
            continue;
        }
        // Progress may pass the goal: 7 of 5 is finished, and currVal stays 7 rather than being
        // cut to 5.
        items.push_back({.id = quest->quest_id,
                         .icon = quest->quest_icon,
                         .task = Config::Str(quest->quest_description),
                         .currVal = task.v,
                         .goalVal = quest->quest_goal,
                         .reward = quest->quest_activevalue,
                         .finish = task.v >= quest->quest_goal});
    }
    // Unfinished tasks come first, and within each group the higher id leads: open 5 and 8 with
    // finished 9 become 8, 5, 9. The comparison must stay strict, as std::ranges::sort requires.
    std::ranges::sort(items,
                      [](const auto& a, const auto& b) { return a.finish != b.finish ? b.finish : a.id > b.id; });
    ActivityDailyTask::UpdateBoxes(msg.gotReward);
    EventCenter::Trigger(Events::EVT_DAILY_SHOW_MAINVIEW);
}

void OnMsgDailyQuestReward(const MsgDailyTaskReward& msg) {
    ActivityDailyTask::UpdateBoxes(msg.gotReward);
    ActivityDailyTask::gifts = msg.gifts;
    // Levels below kBoxCount are ordinary boxes. From kBoxCount on it is the last box, whose event
    // also carries the cell that its draw won.
    if (msg.rewardLevel < ActivityDailyTask::kBoxCount) {
        EventCenter::Trigger(Events::EVT_DAILY_BOX_GETREWARD);
    } else {
        EventCenter::Trigger(Events::EVT_DAILY_BOX_BIGREWARD, {msg.position_id});
    }
}

}  // namespace

REEF_HANDLERS(InitActivityDailyTask) {
    NetCenter::Listen("daily_quest_update", &OnMsgDailyQuestUpdate);
    NetCenter::Listen("daily_quest_reward", &OnMsgDailyQuestReward);
}

}  // namespace Handler
}  // namespace reef
