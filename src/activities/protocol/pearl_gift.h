#pragma once

#include "net/record.h"
#include "player/named_reward.h"

// "peal" is the server's spelling of "pearl".

namespace reef {

/// One collection task.
struct TaskInfo {
    float current_peal_count = 0, require_peal_count = 0;
    std::string task_id;
    std::vector<MsgGrowUpRewardItemData> items;
    static void Describe(Keys<TaskInfo>& k);
};

/// "game_notify_peal_task_info": the current task, or a drop of pearls towards it.
struct MsgPearlGiftTaskInfo : MsgBase {
    TaskInfo taskInfo;
    int countdown_sec = 0;
    int fish_id = 0;  ///< not 0 for a drop
    float drop_num = 0;
    static void Describe(Keys<MsgPearlGiftTaskInfo>& k);
};

/// "game_peal_present_reward"
struct MsgPearlPresentReward : MsgBase {
    bool success = true;
    int countdown_sec = 0;
    std::vector<MsgGrowUpRewardItemData> rewards;
    Shared<TaskInfo> task_info;  ///< the next task, if there is one
    static void Describe(Keys<MsgPearlPresentReward>& k);
};

/// "game_peal_present_open_check"
struct MsgPearlGameShowDock : MsgBase {
    bool isOpen = false;
    static void Describe(Keys<MsgPearlGameShowDock>& k);
};

/// The board of thirty shells; built by the hot-update module.
struct MsgPearlGift : MsgBase {
    bool isOpen = false, isRoundEnd = false, hasGotSlotTime = false;
    std::vector<int> usedPositions, canUsePos;
    int slotTimes = 0, dayLeftSeconds = 0;
    static void Describe(Keys<MsgPearlGift>& k);
};

/// A pack offered to a bankrupt player.
struct MsgPearBankruptGiftInfo {
    std::vector<MsgGrowUpRewardItemData> list;
    std::string product_id, exchange_item;
    int exchange_count = 0, buy_count = 0, buy_limit = 0;
    static void Describe(Keys<MsgPearBankruptGiftInfo>& k);
};

/// "game_peal_present_discount_gift_info"
struct MsgPearlBankruptGift : MsgBase {
    bool isOpen = true;
    int countdown = 0;  ///< seconds
    std::vector<MsgPearBankruptGiftInfo> giftList;
    static void Describe(Keys<MsgPearlBankruptGift>& k);
};

/// "game_peal_present_free_discount_rewards"
struct MsgPearlBankruptFreeGift : MsgBase {
    bool success = true;
    std::vector<MsgGrowUpRewardItemData> list;
    static void Describe(Keys<MsgPearlBankruptFreeGift>& k);
};

}  // namespace reef
