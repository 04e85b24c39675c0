/*
 * Reads the boss slot machine's replies: the spins left, one spin and a batch of spins. A single
 * spin adds its rewards to a map by item id, while the batch keeps them as a list in the order
 * sent. Both flag whether something other than coins or diamonds was won.
 */
#include "battle/protocol/boss_slot_records.h"

#include "player/reward_readers.h"

namespace reef {
namespace {

/// Whether any of the rewards is neither coins nor diamonds.
bool HasArtifact(const Json& rewards) {
    // Stops at the first such reward. An empty list gives false.
    for (const Json& reward : rewards.Elements()) {
        const std::string name = reward.String("name");
        if (name != "user:chip" && name != "user:diamond") return true;
    }
    return false;
}

void ReadTenRewards(MsgGetBossSlotTenRewards& msg, const Json& res) {
    const Json rewards = res.At("rewards");
    for (const Json& reward : rewards.Elements()) {
        // Both vectors grow together, so index i in each belongs to the same reward and repeated
        // items stay separate.
        msg.rewardIds.push_back(RewardName::MoneyOrSplit(reward.String("name")));
        msg.rewardCounts.push_back(reward.Int("count"));
    }
    msg.isArtifact = HasArtifact(rewards);
}

}  // namespace

REEF_REPLY("game_getBossSlotLeftTimes", MsgGetBossSlotLeftTimes);
REEF_REPLY("game_getBossSlotRewards", MsgGetBossSlotRewards);
REEF_REPLY("game_getBossMutipleSlotRewards", MsgGetBossSlotTenRewards);

void MsgGetBossSlotLeftTimes::Describe(Keys<MsgGetBossSlotLeftTimes>& k) {
    REEF_OPTIONAL(seatId, userId, gameId, leftTimes, code);
}

void MsgGetBossSlotRewards::GetBossSlotRewardsRes::Describe(Keys<GetBossSlotRewardsRes>& k) {
    REEF_OPTIONAL(leftTimes, rewardId);
}

void MsgGetBossSlotRewards::Describe(Keys<MsgGetBossSlotRewards>& k) {
    REEF_OPTIONAL(userId, gameId, code);
    REEF_REQUIRED(res);
    k.Required("res.reward", REEF_FIELD(rewards), Rewards::Counts<RewardName::MoneyOrSplit>);
    // Reads the same key a second time, because the check needs the reward names and the map above
    // has only ids.
    k.Required("res.reward", REEF_FIELD(isArtifact), HasArtifact);
}

void MsgGetBossSlotTenRewards::Describe(Keys<MsgGetBossSlotTenRewards>& k) {
    REEF_OPTIONAL(userId, gameId, code);
    // From here on keys are looked up inside "res", and ReadTenRewards is handed that object too.
    k.In("res");
    REEF_OPTIONAL(leftTimes);
    k.Computed(REEF_FIELD(rewardIds));
    k.Computed(REEF_FIELD(rewardCounts));
    k.Computed(REEF_FIELD(isArtifact));
    k.Then(ReadTenRewards);
}

}  // namespace reef
