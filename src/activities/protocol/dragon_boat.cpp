/*
 * Reads the replies of the duanwu activity into their message structs. The draw, the activity
 * reward and the super box purchase end with CreditRewards, which has to come after the gift list
 * is read; the info and the list of super rewards only carry data to show.
 */
#include "activities/protocol/dragon_boat.h"

#include "player/reward_readers.h"

namespace reef {
namespace {

// A template, because the three messages share no base with a rewards field, only the member's
// name.
template <class Record>
void CreditRewards(Record& msg, const Json& result) {
    Rewards::CreditIfGranted(msg.rewards, result);
}

}  // namespace

REEF_REPLY("game_duanwu_active_info", MsgDuanWuActiveInfo);
REEF_REPLY("game_duanwu_lottery", MsgDuanWuActiveLottery);
REEF_REPLY("game_duanwu_active_reward", MsgDuanWuActiveReward);
REEF_REPLY("game_duanwu_buy_super_box", MsgDuanWuActiveBuy);
REEF_REPLY("game_duanwu_super_reward_list", MsgDuanWuSuperList);

void MsgDuanWuActiveInfo::Describe(Keys<MsgDuanWuActiveInfo>& k) {
    REEF_OPTIONAL(gameId, userId);
    k.In("info.info");
    REEF_OPTIONAL(vipLevel, boxCount);
    k.Optional("startTime", REEF_FIELD(startTimes));
    REEF_OPTIONAL(endTime, hasGotVipBox);
}

void MsgDuanWuActiveLottery::Describe(Keys<MsgDuanWuActiveLottery>& k) {
    REEF_OPTIONAL(gameId, userId, code, zongziType);
    k.Required("reward", REEF_FIELD(rewards), Rewards::Gifts<RewardName::MoneyOrKind>);
    k.Then(CreditRewards);
}

void MsgDuanWuActiveReward::Describe(Keys<MsgDuanWuActiveReward>& k) {
    REEF_OPTIONAL(gameId, userId, actId, code);
    // Names are read with Split here, unlike the draw and the purchase, which use MoneyOrKind.
    k.Required("reward", REEF_FIELD(rewards), Rewards::Gifts<RewardName::Split>);
    k.Then(CreditRewards);
}

void MsgDuanWuActiveBuy::Describe(Keys<MsgDuanWuActiveBuy>& k) {
    REEF_OPTIONAL(gameId, userId, code);
    k.In("res");
    REEF_OPTIONAL(superBoxCount);
    k.Optional("rewards", REEF_FIELD(rewards), Rewards::Gifts<RewardName::MoneyOrKind>);
    // Goes back to the root so that CreditRewards receives the whole reply, as in the other two
    // messages, and not just "res".
    k.In("");
    k.Then(CreditRewards);
}

void MsgDuanWuSuperList::RewardData::Describe(Keys<RewardData>& k) {
    REEF_OPTIONAL(rewardDate, userIcon, userName, vip_level, uLevel);
}

void MsgDuanWuSuperList::Describe(Keys<MsgDuanWuSuperList>& k) {
    REEF_OPTIONAL(gameId, userId);
    k.Required("rewardList", REEF_FIELD(listData));
}

}  // namespace reef
