/*
 * Maps the JSON of three money cat replies to their records. Each outer record reads its own keys
 * and leaves the nested object to that type's `Describe`. The one value with special treatment is
 * the drawn number, which has to tell a missing key from a real 0.
 */
#include "activities/protocol/money_cat.h"

namespace reef {

REEF_REPLY("game_money_cat_act_info", MsgMoneyCatInfo);
REEF_REPLY("game_money_cat_lottery_list", MsgMoneyCatLotteryList);
REEF_REPLY("game_money_cat_reward_list", MsgMoneyCatRewardList);

void MsgMoneyCatInfo::ActInfo::Describe(Keys<ActInfo>& k) {
    REEF_OPTIONAL(leftTime, payedUserCnt, daysBefore);
    REEF_REQUIRED(myLotteryNumberList);
    REEF_OPTIONAL(numberOfPeriods);
}

void MsgMoneyCatInfo::Describe(Keys<MsgMoneyCatInfo>& k) {
    REEF_OPTIONAL(gameId, action);
    REEF_REQUIRED(actInfo);
}

void MsgMoneyCatLotteryList::LotteryList::RankList::Describe(Keys<RankList>& k) {
    REEF_OPTIONAL(rank, name, reward, headUrl, userId, lotteryNumber, vipLevel);
}

void MsgMoneyCatLotteryList::LotteryList::MyLotteryInfo::Describe(Keys<MyLotteryInfo>& k) {
    REEF_OPTIONAL(rank, name, purl, reward);
    REEF_REQUIRED(lotteryNumberList);
}

void MsgMoneyCatLotteryList::LotteryList::Describe(Keys<LotteryList>& k) {
    REEF_OPTIONAL(numberOfPeriods);
    k.Computed(REEF_FIELD(numberA));
    // The key is asked for before it is read, so that a reply without it leaves the -1 in place. A
    // drawn 0 gives 0, which stays distinct from no draw.
    k.Then([](LotteryList& list, const Json& object) {
        if (object.Has("numberA")) list.numberA = object.Int("numberA");
    });
    REEF_OPTIONAL(payedUserCnt);
    REEF_REQUIRED(rankList, myLotteryInfo);
}

void MsgMoneyCatLotteryList::Describe(Keys<MsgMoneyCatLotteryList>& k) {
    REEF_OPTIONAL(gameId, action);
    REEF_REQUIRED(lotteryList);
}

void MsgMoneyCatRewardList::Describe(Keys<MsgMoneyCatRewardList>& k) {
    REEF_OPTIONAL(gameId, action);
    REEF_REQUIRED(rewardList);
}

}  // namespace reef
