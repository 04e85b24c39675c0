#pragma once

#include "activities/board/monopoly_data.h"
#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// "game_monopoly_map": a level of the dice board game.
struct MsgMonopolyMap : MsgBase {
    int code = 0, mission_id = 0;
    std::vector<int> pointers, rewards;  ///< cells
    OrderedMap<int, int> transfers;
    int fianlIndex = 0;  ///< the last cell
    int pos = 0, lottery_count = 0, activityLeftSeconds = 0;
    MonopolyRewards finalRewards;
    std::vector<MonopolyRewards> missionRewards;
    float addition = 0;
    static void Describe(Keys<MsgMonopolyMap>& k);
};

/// "game_monopoly_move": a roll. Reading it queues the credits of what it won.
struct MsgMonopolyMove : MsgBase {
    int code = 0, spinNum = 0, lottery_count = 0;
    MonopolyRewards cur_mission_prize;
    std::vector<int> move_list;
    std::vector<MonopolyRewards> move_rewards;
    static void Describe(Keys<MsgMonopolyMove>& k);
};

/// "game_notify_monopoly_info"
struct MsgMonopolyInfo : MsgBase {
    int spinLeft = 0, spinBarValue = 0, spinBarTotal = 0, chessIndex = 0, poolChips = 0;
    int drop_count = 0;  ///< dice that a caught fish dropped
    int fishId = 0;      ///< that fish; 0 or less without a drop
    static void Describe(Keys<MsgMonopolyInfo>& k);
};

/// "game_monopoly_task_notify": progress towards the daily treasure.
struct MsgMonopolyNotifyDailyReward : MsgBase {
    int gameId = 0, userId = 0, code = 0, totalCount = 0, dayUseCount = 0, leftSeconds = 0, task_id = 0;
    bool recvFlag = false;
    MonopolyRewards items;
    static void Describe(Keys<MsgMonopolyNotifyDailyReward>& k);
};

/// "game_monopoly_task_get"
struct MsgMonopolyGetDailyReward : MsgBase {
    int code = 0;
    MonopolyRewards items;
    static void Describe(Keys<MsgMonopolyGetDailyReward>& k);
};

/// The tasks that pay dice.
struct MsgMonopolyGetTaskInfo : MsgBase {
    struct Item {
        /// -1, 0 or 1: claimable tasks come first, then unfinished ones, then claimed ones.
        int CompareTo(const Item& other) const;

        std::string taskId, desc, itemIcon;
        int itemCount = 0, curValue = 0, maxValue = 0;
        bool rewarded = false;
        static void Describe(Keys<Item>& k);
    };

    int code = 0;
    std::vector<Item> items;  ///< sorted
    static void Describe(Keys<MsgMonopolyGetTaskInfo>& k);
};

struct MsgMonopolyGetTaskReward : MsgBase {
    int code = 0;
    std::vector<MsgGiftItem> rewards;
    static void Describe(Keys<MsgMonopolyGetTaskReward>& k);
};

}  // namespace reef
