/*
 * Declares the records that the "game_duanwu_..." replies are read into: plain fields with zero or
 * empty defaults, and a static Describe through which the reader learns their keys. Three of them,
 * the lottery, the reward and the super box, pair a result code with a list of MsgGiftItem. The
 * info and winners records carry neither, so a handler has no code to test there.
 */
#pragma once

#include <string>
#include <vector>

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

// Reading a record whose rewards were granted queues their credits.

/// "game_duanwu_active_info"
struct MsgDuanWuActiveInfo : MsgBase {
    int gameId = 0, userId = 0;
    int vipLevel = 0, boxCount = 0, startTimes = 0, endTime = 0;
    bool hasGotVipBox = false;

    static void Describe(Keys<MsgDuanWuActiveInfo>& k);
};

/// "game_duanwu_lottery"
struct MsgDuanWuActiveLottery : MsgBase {
    int gameId = 0, userId = 0, code = 0;
    std::string zongziType;  ///< the kind of dumpling drawn
    std::vector<MsgGiftItem> rewards;

    static void Describe(Keys<MsgDuanWuActiveLottery>& k);
};

/// "game_duanwu_active_reward"
struct MsgDuanWuActiveReward : MsgBase {
    int gameId = 0, userId = 0, actId = 0, code = 0;
    std::vector<MsgGiftItem> rewards;

    static void Describe(Keys<MsgDuanWuActiveReward>& k);
};

/// "game_duanwu_buy_super_box"
struct MsgDuanWuActiveBuy : MsgBase {
    int gameId = 0, userId = 0, code = 0;
    int superBoxCount = 0;
    std::vector<MsgGiftItem> rewards;

    static void Describe(Keys<MsgDuanWuActiveBuy>& k);
};

/// "game_duanwu_super_reward_list": who has won the super reward.
struct MsgDuanWuSuperList : MsgBase {
    // A row of the list rather than a message, so it has no MsgBase; it needs a Describe of its
    // own for the vector to be read row by row.
    struct RewardData {
        std::string rewardDate, userIcon, userName;
        int vip_level = 0, uLevel = 0;

        static void Describe(Keys<RewardData>& k);
    };

    int gameId = 0, userId = 0;
    std::vector<RewardData> listData;

    static void Describe(Keys<MsgDuanWuSuperList>& k);
};

}  // namespace reef
