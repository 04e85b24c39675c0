/*
 * Reads the cannon task replies. The shared part comes from GunTaskReply, but id, progress, state
 * and total are left to the derived records, because they stand at the top in one reply and under
 * "res" in the others. The final reward is a list and is worked out after the plain keys.
 */
#include "activities/protocol/gun_tasks.h"

#include "player/reward_readers.h"

namespace reef {
namespace {

// Each pass overwrites the one before, so the last reward stays; an empty list leaves both fields
// at 0.
void KeepLastReward(MsgFishTaskReward& msg, const Json& result) {
    for (const Json& reward : result.At("res").Elements()) {
        msg.rewardId = RewardName::MoneyOrSplit(reward.String("name"));
        msg.rewardNum = reward.Int("count");
    }
}

}  // namespace

REEF_REPLY("checkStartGunTask", MsgFishCanStartTask);
REEF_REPLY("game_beginNextGunTask", MsgNextFishTaskInfo);
REEF_REPLY("game_refreshGunTaskInfo", MsgRefreshFishTaskInfo);
REEF_REPLY("game_getGunTaskInfo", MsgFishTaskInfo);
REEF_REPLY("game_getGunTaskFinalReward", MsgFishTaskReward);

void GunTaskReply::Describe(Keys<GunTaskReply>& k) {
    REEF_OPTIONAL(code, userId, gameId);
    k.In("res");
    REEF_OPTIONAL(rewardMutiple, isFinalTask);
}

void MsgFishCanStartTask::Describe(Keys<MsgFishCanStartTask>& k) {
    k.Base<GunTaskReply>();
    // The base has moved the place to "res", so it must be set back to the top for these four
    // keys.
    k.In("");
    REEF_OPTIONAL(id, progress, state, total);
}

void MsgNextFishTaskInfo::Describe(Keys<MsgNextFishTaskInfo>& k) {
    k.Base<GunTaskReply>();
    k.In("res");
    REEF_OPTIONAL(id, progress, state, total);
}

void MsgFishTaskInfo::Describe(Keys<MsgFishTaskInfo>& k) {
    k.Base<MsgNextFishTaskInfo>();
    k.In("res");
    REEF_OPTIONAL(notifyChipCount);
}

void MsgFishTaskReward::Describe(Keys<MsgFishTaskReward>& k) {
    REEF_OPTIONAL(code, userId, gameId);
    k.Computed(REEF_FIELD(rewardId));
    k.Computed(REEF_FIELD(rewardNum));
    k.Then(KeepLastReward);
}

}  // namespace reef
