#pragma once

#include "net/record.h"

namespace reef {

/// "new_user_envelopes_info": the newcomer's red packets as seen from the present room; it fails outside a room.
/// The open draws of earlier rooms come before this room's.
struct MsgNewBieRewardInfo : MsgBase {
    std::vector<int> roomList;  ///< the order of the room kinds
    bool isLastRoom = false;
    bool isShow = false;  ///< this room has red packets
    int curRoomLotteryCount = 0;
    float rewardNum = 0;  ///< yuan collected
    int64_t endTime = 0;  ///< seconds left
    int rewardType = 0;   ///< the look, 1 to 3

    // Over the rooms up to this one that still have draws.
    int totalLotteryCount = 0, totalConfigLength = 0, leftLotteryCount = 0;
    bool isInitConfig = false;  ///< there is such a room

    // Of the first such room. Without one, the lists are this room's.
    int lotteryCount = 0;                ///< index of the next draw
    double costChip = 0;                 ///< coins spent towards it
    std::vector<double> costChipConfig;  ///< coins to spend for each draw
    std::vector<float> rewardConfig;     ///< the amounts on the cards

    static void Describe(Keys<MsgNewBieRewardInfo>& k);
};

/// The answer to a draw.
struct MsgNewBieRewardLottery : MsgBase {
    int64_t userId = 0;
    int gameId = 0, code = 0;
    float rwd = 0;  ///< yuan
    static void Describe(Keys<MsgNewBieRewardLottery>& k);
};

/// The answer to an exchange.
struct MsgNewBieRewardHuanqu : MsgBase {
    int64_t userId = 0;
    int gameId = 0, code = 0;
    static void Describe(Keys<MsgNewBieRewardHuanqu>& k);
};

}  // namespace reef
