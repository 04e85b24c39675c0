#pragma once

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

struct MsgDailyTaskItemData {
    std::string Id;  ///< the quest id in decimal
    int v = 0;       ///< progress
    static void Describe(Keys<MsgDailyTaskItemData>& k);
};

/// "daily_quest_update"
struct MsgDailyTaskUpdate : MsgBase {
    int totalValue = 0;  ///< the day's activity points
    std::vector<MsgDailyTaskItemData> list;
    std::vector<int> gotReward;  ///< the boxes claimed today, from 1
    static void Describe(Keys<MsgDailyTaskUpdate>& k);
};

/// "daily_quest_reward": a box was opened.
struct MsgDailyTaskReward : MsgBase {
    /// The client item id of "chip", "dmd", "medal" or a server kind.
    static int GetProductId(std::string_view key);

    int reason = 0;       ///< the day's activity points, despite the name
    int position_id = 0;  ///< the cell that the last box's draw won, from 1
    int userId = 0, rewardLevel = 0;
    std::vector<int> gotReward;
    std::vector<MsgGiftItem> gifts;
    static void Describe(Keys<MsgDailyTaskReward>& k);
};

}  // namespace reef
