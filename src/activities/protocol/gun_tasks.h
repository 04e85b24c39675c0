#pragma once

#include "net/record.h"

namespace reef {

/// The present task of the chain of cannon tasks. Where its progress stands differs from reply to reply.
struct GunTaskReply : MsgBase {
    int code = 0, userId = 0, gameId = 0;
    int id = 0, progress = 0, state = 0, total = 0;
    int rewardMutiple = 0;
    bool isFinalTask = false;

    static void Describe(Keys<GunTaskReply>& k);
};

/// "checkStartGunTask"
struct MsgFishCanStartTask : GunTaskReply {
    static void Describe(Keys<MsgFishCanStartTask>& k);
};

/// "game_beginNextGunTask"
struct MsgNextFishTaskInfo : GunTaskReply {
    static void Describe(Keys<MsgNextFishTaskInfo>& k);
};

/// "game_refreshGunTaskInfo"
struct MsgRefreshFishTaskInfo : MsgNextFishTaskInfo {};

/// "game_getGunTaskInfo"
struct MsgFishTaskInfo : MsgNextFishTaskInfo {
    int notifyChipCount = 0;

    static void Describe(Keys<MsgFishTaskInfo>& k);
};

/// "game_getGunTaskFinalReward"
struct MsgFishTaskReward : MsgBase {
    int code = 0, userId = 0, gameId = 0;
    int rewardId = 0, rewardNum = 0;  ///< of the last reward listed

    static void Describe(Keys<MsgFishTaskReward>& k);
};

}  // namespace reef
