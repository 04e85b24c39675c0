#pragma once

#include <string>
#include <vector>

namespace reef {
class Json;
template <class T>
class Members;
}  // namespace reef

/// The newcomer's chain of battle tasks, one at a time.
namespace reef::NewbieTaskModel {

struct NewbieTaskItem {
    int taskId = 0;
    std::string taskName;  ///< text key
    std::string taskIcon;  ///< an item's sprite when it starts with "icon_", else a fish's
    float total = 0, current = 0;
    std::string rewardIcon, rewardName;
    int rewardCount = 0;
    bool isFinish = false;    ///< the reward may be claimed
    bool isShowed = false;    ///< its completion has been shown
    bool isShowded2 = false;  ///< its start has been announced
    bool canProcess = false;  ///< the bar may show its freeze tip

    static void Describe(Members<NewbieTaskItem>& m);
};

inline constexpr int kNoReply = -1;

inline NewbieTaskItem taskInfo;
inline int ErrorCode = kNoReply;    ///< 0 while a task runs
inline bool isFirstEnter = true;    ///< no task has been announced at this table
inline std::vector<int> taskQueue;  ///< the ids received here and not yet complete, oldest first

/// Starts listening to the server.
void Init();
/// For leaving a table.
void Release();

void OnMsgTaskStart(const Json& reply);
void OnMsgRewardGet(const Json& reply);

/// Announces the task if it is new, reports it if it is complete, and has the bars redraw.
void SetTaskState();
/// Brings on a task that arrived while another was on show.
void PopCurTaskInfo();
void ReqGetReward();

}  // namespace reef::NewbieTaskModel
