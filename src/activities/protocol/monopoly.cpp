/*
 * Reads the replies of a board game, copies them into `MonopolyData` and tells the pages through
 * events. Reading does more than parse: a move, a daily reward and a task reward have their items
 * credited while they are read, before a handler runs, so handlers must not credit them again. The
 * map reply supplies the mission and final rewards that later moves use. Records with a `code`
 * stop at a non-zero one, and their handlers check it before they change stored state.
 */
#include "activities/protocol/monopoly.h"

#include <algorithm>

#include "config/item_id.h"
#include "config/items.h"
#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "net/handler.h"
#include "net/requests/activities.h"
#include "player/reward_readers.h"
#include "player/wallet.h"

namespace reef {
namespace {

// Given to the credits whose event id is kept in the reward. Credits registered with 0 seconds
// drop their id.
constexpr float kCreditSeconds = 40;

// The reply names an item by text, which is turned into an id here. The type and event id are left
// at their defaults for the callers to set.
MonoPolyRewardItem ReadReward(const Json& reward) {
    return {.itemId = Config::GetItemId(reward.String("name")), .itemCount = reward.Int("count")};
}

constexpr auto ReadRewards = ListOf<ReadReward>;

bool IsMissionStep(const Json& step) { return step.String("type") == "mission"; }

// Gives the rewards of one square on the path. The shape of `reward` depends on `type`, so the
// type has to be checked before `reward` is read.
MonopolyRewards ReadStep(const Json& step) {
    const std::string type = step.String("type");
    if (type == "empty") return {};
    // Here `reward` is a plain number, not a list: a ratio of 0.5 gives a single entry with an
    // `addition` of 0.5 and no item.
    if (type == "ratio") return {{.addition = step.Float("reward"), .type = MonoPolyRewardItem::kRatio}};
    MonopolyRewards rewards = ReadRewards(step.At("reward"));
    // Mission rewards are read like ordinary ones and marked afterwards, so that later code can
    // tell them apart.
    if (IsMissionStep(step)) {
        for (auto& reward : rewards) reward.type = MonoPolyRewardItem::kMission;
    }
    return rewards;
}

int Credit(const MonoPolyRewardItem& reward, float seconds) {
    return HandlerPlayerProperty::Inst().RegisterPropertyEvent(seconds, reward.itemCount, reward.itemId);
}

// Takes the rewards by reference to store each event id in them. Copies made later, such as the
// ones in `MonopolyData`, then carry the id too.
void HoldCredits(MonopolyRewards& rewards) {
    for (auto& reward : rewards) {
        // A ratio has no item to credit, so it is passed over.
        if (reward.type != MonoPolyRewardItem::kRatio) reward.evtId = Credit(reward, kCreditSeconds);
    }
}

// Credits the whole path as the move is read. `move_rewards` was built from `move_reward_list`, so
// one index serves both: the list gives the step's type, which the parsed rewards of an empty step
// would not show.
void CreditMove(MsgMonopolyMove& msg, const Json& move) {
    for (size_t step = 0; step < msg.move_rewards.size(); ++step) {
        HoldCredits(msg.move_rewards[step]);
        // An ordinary step is done after its own credits. A mission step goes on only when the
        // mission was the last one.
        if (!IsMissionStep(move.At("move_reward_list").At(step)) || !MonopolyData::IsLastMission()) continue;
        // These come from the stored map, not from the move, so a map reply must have been handled
        // before. Their ids are not kept.
        for (const auto& reward : MonopolyData::finalRewards) Credit(reward, 0);
    }
}

}  // namespace

REEF_REPLY("game_monopoly_map", MsgMonopolyMap);
REEF_REPLY("game_monopoly_move", MsgMonopolyMove);
REEF_REPLY("game_notify_monopoly_info", MsgMonopolyInfo);
REEF_REPLY("game_monopoly_task_notify", MsgMonopolyNotifyDailyReward);
REEF_REPLY("game_monopoly_task_get", MsgMonopolyGetDailyReward);
REEF_REPLY("game_monopoly_quest_task_info", MsgMonopolyGetTaskInfo);
// The task replies come under two names, one for the game and one for a table, and both are read
// into the same record.
REEF_REPLY("table_call2_monopoly_quest_task_info", MsgMonopolyGetTaskInfo);
REEF_REPLY("game_monopoly_quest_task_reward", MsgMonopolyGetTaskReward);
REEF_REPLY("table_call2_monopoly_quest_task_reward", MsgMonopolyGetTaskReward);

void MsgMonopolyMap::Describe(Keys<MsgMonopolyMap>& k) {
    REEF_OPTIONAL(code);
    // Must follow the reading of `code` and come before the other keys, which a refusal need not
    // have.
    k.StopUnlessZero(REEF_FIELD(code));
    REEF_OPTIONAL(pos, lottery_count);
    k.Optional("final_mission_prize", REEF_FIELD(finalRewards), ReadRewards);
    // A list of reward lists, one for each mission.
    k.Optional("mission_prize_summary", REEF_FIELD(missionRewards), ListOf<ReadRewards>);
    k.Optional("mission_add_ratio", REEF_FIELD(addition));
    k.Optional("left_seconds", REEF_FIELD(activityLeftSeconds));
    // The keys below are looked up inside `maps`, so a key of the outer object has to be read
    // above this line.
    k.In("maps");
    REEF_OPTIONAL(mission_id);
    k.Required("10001", REEF_FIELD(pointers));
    k.Required("10002", REEF_FIELD(rewards));
    k.Optional("10003", REEF_FIELD(fianlIndex));
    k.Required("10004", REEF_FIELD(transfers));
}

void MsgMonopolyMove::Describe(Keys<MsgMonopolyMove>& k) {
    REEF_OPTIONAL(code);
    k.StopUnlessZero(REEF_FIELD(code));
    k.In("move_result");
    REEF_OPTIONAL(lottery_count);
    k.Optional("spin_num", REEF_FIELD(spinNum));
    k.Optional("mission_prize", REEF_FIELD(cur_mission_prize), ReadRewards);
    k.Required("move_path_list", REEF_FIELD(move_list));
    // One entry for each step, and a step may have several rewards or none.
    k.Optional("move_reward_list", REEF_FIELD(move_rewards), ListOf<ReadStep>);
    // The credits need the parsed steps as well as the raw move, so they wait until the keys are
    // read.
    k.Then(CreditMove);
}

void MsgMonopolyInfo::Describe(Keys<MsgMonopolyInfo>& k) {
    k.In("monopoly_info");
    REEF_OPTIONAL(drop_count);
    k.Optional("lottery_count", REEF_FIELD(spinLeft));
    k.Optional("lottery_pool", REEF_FIELD(spinBarValue));
    k.Optional("lottery_pool_cap", REEF_FIELD(spinBarTotal));
    k.Optional("pos", REEF_FIELD(chessIndex));
    k.Optional("mission_prize", REEF_FIELD(poolChips));
    k.Optional("fish_id", REEF_FIELD(fishId));
}

// Announces the daily reward without crediting it; that is left to `MsgMonopolyGetDailyReward`.
void MsgMonopolyNotifyDailyReward::Describe(Keys<MsgMonopolyNotifyDailyReward>& k) {
    REEF_OPTIONAL(gameId, userId, code);
    k.StopUnlessZero(REEF_FIELD(code));
    REEF_OPTIONAL(totalCount, dayUseCount, leftSeconds, recvFlag, task_id);
    k.Optional("reward", REEF_FIELD(items), ReadRewards);
}

void MsgMonopolyGetDailyReward::Describe(Keys<MsgMonopolyGetDailyReward>& k) {
    REEF_OPTIONAL(code);
    k.StopUnlessZero(REEF_FIELD(code));
    k.Optional("reward", REEF_FIELD(items), ReadRewards);
    k.Then([](MsgMonopolyGetDailyReward& msg, const Json&) { HoldCredits(msg.items); });
}

int MsgMonopolyGetTaskInfo::Item::CompareTo(const Item& other) const {
    // Finished tasks that can be claimed rank 0, unfinished ones 1 and claimed ones 2. A task at 3
    // of 5 ranks 1, and at 5 of 5 it ranks 0 until its reward is taken.
    const auto rank = [](const Item& task) { return task.rewarded ? 2 : task.curValue < task.maxValue ? 1 : 0; };
    // The difference can reach 2 either way, so it is cut to -1, 0 or 1.
    return std::clamp(rank(*this) - rank(other), -1, 1);
}

void MsgMonopolyGetTaskInfo::Item::Describe(Keys<Item>& k) {
    REEF_OPTIONAL(desc, rewarded);
    k.Optional("task_id", REEF_FIELD(taskId));
    k.Optional("cur_progress", REEF_FIELD(curValue));
    k.Optional("max_progress", REEF_FIELD(maxValue));
    // Moves into the first reward item, so the task's own keys have to be read above. Further
    // reward items are not read.
    k.In("reward_items.0");
    k.Optional("count", REEF_FIELD(itemCount));
    k.Optional("name", REEF_FIELD(itemIcon), [](const Json& name) { return Config::GetItemIcon(name.AsString()); });
}

void MsgMonopolyGetTaskInfo::Describe(Keys<MsgMonopolyGetTaskInfo>& k) {
    REEF_OPTIONAL(code);
    k.StopUnlessZero(REEF_FIELD(code));
    k.Required("quest_task_info", REEF_FIELD(items));
    k.Then([](MsgMonopolyGetTaskInfo& msg, const Json&) {
        // Puts claimable tasks first and claimed ones last. The sort is stable, so tasks of equal
        // rank keep the order of the reply.
        std::ranges::stable_sort(msg.items, [](const Item& a, const Item& b) { return a.CompareTo(b) < 0; });
    });
}

void MsgMonopolyGetTaskReward::Describe(Keys<MsgMonopolyGetTaskReward>& k) {
    REEF_OPTIONAL(code);
    k.StopUnlessZero(REEF_FIELD(code));
    k.Required("reward_items", REEF_FIELD(rewards), Rewards::Gifts<>);
    k.Then([](MsgMonopolyGetTaskReward& msg, const Json& result) { Rewards::CreditIfGranted(msg.rewards, result); });
}

namespace Handler {
namespace {

// The page has room for one daily reward. An empty list gives a default item, since `front()` on
// an empty list is undefined.
MonoPolyRewardItem FirstOrNothing(const MonopolyRewards& rewards) {
    return rewards.empty() ? MonoPolyRewardItem{} : rewards.front();
}

// This notice has no code, so it is taken as it comes. The values are stored before the event,
// which also carries the whole message.
void OnMsgMonopolyInfo(const MsgMonopolyInfo& msg) {
    MonopolyData::spinBarValue = msg.spinBarValue;
    MonopolyData::spinBarTotal = msg.spinBarTotal;
    MonopolyData::spinLeft = msg.spinLeft;
    EventCenter::Trigger(Events::EVT_MONOPOLY_INFO, {msg});
}

/// The board hears of a refusal too, here and for a move.
void OnMsgMonopolyMap(const MsgMonopolyMap& msg) {
    // A refusal is read no further than its code, so copying it would overwrite the stored board
    // with defaults.
    if (msg.code == 0) {
        MonopolyData::chessIndex = msg.pos;
        MonopolyData::missionId = msg.mission_id;
        MonopolyData::finalRewards = msg.finalRewards;
        MonopolyData::mission_rewards = msg.missionRewards;
        MonopolyData::pointers = msg.pointers;
        MonopolyData::transfers = msg.transfers;
        MonopolyData::rewards = msg.rewards;
        MonopolyData::finalPos = msg.fianlIndex;
        // Whole-number division: with 7 columns, a final index of 20 would give row 2, counted
        // from 0.
        MonopolyData::row = msg.fianlIndex / MonopolyData::col;
        MonopolyData::addition = msg.addition;
        MonopolyData::activityLeftSecond = static_cast<float>(msg.activityLeftSeconds);
    }
    EventCenter::Trigger(Events::EVT_MONOPOLY_MAP, {msg});
}

void OnMsgMonopolyMove(const MsgMonopolyMove& msg) {
    if (msg.code == 0) {
        const int mission = MonopolyData::missionId;
        // Missions count from 1 and the list from 0, so mission 3 updates entry 2. An id of 0 or
        // one past the end of the list changes nothing.
        if (mission >= 1 && mission <= std::ssize(MonopolyData::mission_rewards)) {
            MonopolyData::mission_rewards[mission - 1] = msg.cur_mission_prize;
        }
        MonopolyData::spin_num = msg.spinNum;
        MonopolyData::move_list = msg.move_list;
        // These copies hold the event ids set while the move was read.
        MonopolyData::move_rewards = msg.move_rewards;
        // A move uses up one die, booked as a credit of -1 with no delay. A refused move doesn't
        // get here and costs nothing.
        Credit({.itemId = ItemId::MONOPOLY_DICE, .itemCount = -1}, 0);
    }
    EventCenter::Trigger(Events::EVT_MONOPOLY_SPIN_END, {msg});
}

void OnMsgMonopolyNotifyDailyReward(const MsgMonopolyNotifyDailyReward& msg) {
    if (msg.code != 0) return;
    MonopolyData::dailyRewardDayUseCount = msg.dayUseCount;
    MonopolyData::dailyRewardTotalCount = msg.totalCount;
    MonopolyData::alreadyGet = msg.recvFlag;
    // Only the first reward is kept for display.
    MonopolyData::dailyRewardItem = FirstOrNothing(msg.items);
    MonopolyData::dailyRewardLeftSeconds = static_cast<float>(msg.leftSeconds);
    MonopolyData::dailyTaskId = msg.task_id;
    EventCenter::Trigger(Events::EVT_MONOPOLY_NOTIFY_DAILY_REWARD);
}

void OnMsgMonopolyGetDailyReward(const MsgMonopolyGetDailyReward& msg) {
    if (msg.code != 0) return;
    MonopolyData::dailyRewardItem = FirstOrNothing(msg.items);
    // Set here rather than read, as an accepted claim has no flag of its own in this record.
    MonopolyData::alreadyGet = true;
    EventCenter::Trigger(Events::EVT_MONOPOLY_GET_DAILY_REWARD);
}

void OnMsgMonopolyGetTaskInfo(const MsgMonopolyGetTaskInfo& msg) {
    // Unlike the map and the move, a refused task list is dropped without an event.
    if (msg.code == 0) EventCenter::Trigger(Events::EVT_MONOPOLY_GET_TASK_INFO, {msg});
}

void OnMsgMonopolyGetTaskReward(const MsgMonopolyGetTaskReward& msg) {
    if (msg.code != 0) return;
    // This reply doesn't say how the tasks now stand, so the list is asked for again; its answer
    // arrives later through `OnMsgMonopolyGetTaskInfo`.
    NetSender::MonopolyGetTaskInfo();
    EventCenter::Trigger(Events::EVT_MONOPOLY_GET_TASK_REWARD, {msg});
}

}  // namespace

// Each name here matches one given to `REEF_REPLY` above, and the handler must take the type named
// there. The task replies are listened for under both of their names.
REEF_HANDLERS(InitMonopoly) {
    NetCenter::Listen("game_notify_monopoly_info", &OnMsgMonopolyInfo);
    NetCenter::Listen("game_monopoly_move", &OnMsgMonopolyMove);
    NetCenter::Listen("game_monopoly_map", &OnMsgMonopolyMap);
    NetCenter::Listen("game_monopoly_task_notify", &OnMsgMonopolyNotifyDailyReward);
    NetCenter::Listen("game_monopoly_task_get", &OnMsgMonopolyGetDailyReward);
    NetCenter::Listen("game_monopoly_quest_task_info", &OnMsgMonopolyGetTaskInfo);
    NetCenter::Listen("table_call2_monopoly_quest_task_info", &OnMsgMonopolyGetTaskInfo);
    NetCenter::Listen("game_monopoly_quest_task_reward", &OnMsgMonopolyGetTaskReward);
    NetCenter::Listen("table_call2_monopoly_quest_task_reward", &OnMsgMonopolyGetTaskReward);
}

}  // namespace Handler
}  // namespace reef
