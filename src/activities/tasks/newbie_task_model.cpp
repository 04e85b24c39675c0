/*
 * Receives the newbie task from the server, keeps it in the single record taskInfo and tells the
 * bars about it through events. The queue holds task ids only and serves to tell a new task from
 * an update of a known one. SetTaskState does the announcing: for a new task the caption's event,
 * for a reached count the finish event, and in any case the sync. Init must run before messages
 * can arrive, and Release readies the state for another entry.
 */
#include "activities/tasks/newbie_task_model.h"

#include <algorithm>

#include "config/constants.h"
#include "core/events/event_center.h"
#include "engine/base/expose.h"
#include "guide/free_guide.h"
#include "net/handler.h"
#include "net/net_sender.h"

namespace reef::NewbieTaskModel {

/// Of several rewards the bars show the last.
static void TakeReward(const Json& rewards) {
    // An empty list leaves the previous reward's name and count in place.
    if (rewards.Size() == 0) return;
    const Json reward = rewards.At(rewards.Size() - 1);
    taskInfo.rewardCount = reward.Int("count");
    taskInfo.rewardName = reward.String("name");
}

void NewbieTaskItem::Describe(Members<NewbieTaskItem>& m) {
    REEF_FIELDS(NewbieTaskItem, taskId, taskName, taskIcon, total, current, rewardIcon, rewardName, rewardCount,
                isFinish);
}

void Init() {
    NetCenter::Listen(NewbieTaskConst::MSG_NEWBIE_TASK_START, &OnMsgTaskStart);
    NetCenter::Listen(NewbieTaskConst::MSG_NEWBIE_TASK_REWARD_GET, &OnMsgRewardGet);
}

void Release() {
    // The next task message then announces its task again.
    isFirstEnter = true;
    taskQueue.clear();
    ErrorCode = kNoReply;
}

void OnMsgTaskStart(const Json& reply) {
    const Json result = reply.At("result");
    // On an error the record keeps its old contents.
    if (const int code = result.Int("code"); code != 0) {
        ErrorCode = code;
        return EventCenter::Trigger(NewbieTaskConst::EVT_NEWBIE_TASK_FINISH);
    }

    const Json task = result.At("new_user_task_info");
    ErrorCode = 0;
    taskInfo.taskName = task.String("target");
    taskInfo.taskId = task.Int("missionId");
    taskInfo.total = static_cast<float>(task.Int("number"));
    taskInfo.current = static_cast<float>(task.Int("progress"));
    taskInfo.taskIcon = task.String("target_icon");
    taskInfo.isFinish = task.Int("isFinish") == 1;
    taskInfo.canProcess = result.Bool("new_user_task_can_show");
    // A task already paid updates text and progress above, but is neither queued nor announced.
    if (task.Int("isRewarded") == 1) return;

    TakeReward(task.Get("reward"));
    taskInfo.rewardIcon = task.String("reward_icon");
    // Progress messages repeat the id and so skip this block, which keeps isShowed and stops the
    // finish show from playing twice.
    if (std::ranges::count(taskQueue, taskInfo.taskId) == 0) {
        taskQueue.push_back(taskInfo.taskId);
        taskInfo.isShowded2 = taskInfo.isShowed = false;
        if (isFirstEnter) SetTaskState();
    }
    // With a second id queued the size is 2, so that task waits for PopCurTaskInfo unless the
    // guide's check lets it through.
    const bool isOnShow = taskQueue.size() <= 1 && taskInfo.isShowded2;
    if (isOnShow || FreeGuideMgr::IsValidNewTaskUI()) SetTaskState();
}

void OnMsgRewardGet(const Json& reply) {
    const Json result = reply.At("result");
    if (result.Int("code") != 0) return;
    // Taken over before the event, since the listeners drop the reward straight from the record.
    TakeReward(result.Get("reward"));
    EventCenter::Trigger(NewbieTaskConst::EVT_NEWBIE_TASK_REWARD_GETED);
}

void SetTaskState() {
    // The exchange stands first so that it runs every time and clears isFirstEnter even when the
    // second test would do.
    if (std::exchange(isFirstEnter, false) || !taskInfo.isShowded2) {
        taskInfo.isShowded2 = true;
        EventCenter::Trigger(NewbieTaskConst::EVT_SHOW_MID_TIPS);
    }
    if (taskInfo.current >= taskInfo.total) {
        if (!taskQueue.empty()) taskQueue.erase(taskQueue.begin());
        EventCenter::Trigger(GameTaskConst::EVT_TASK_TITLE_FINISH, {"ui_game", GameTaskConst::TITLE_NAME_NEWBIE_TASK});
    }
    EventCenter::Trigger(NewbieTaskConst::EVT_NEWBIE_TASK_SYNC);
}

void PopCurTaskInfo() {
    if (!taskQueue.empty()) SetTaskState();
}

void ReqGetReward() { NetSender::SendTableMsg("table_call2", "new_user_task_reward"); }

REEF_HANDLERS(InitNewBieTask) { Init(); }

REEF_EXPOSE(NewbieTaskModel, s) { REEF_VARIABLES(taskInfo, ErrorCode); }

}  // namespace reef::NewbieTaskModel
