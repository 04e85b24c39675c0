/*
 * Declares the records for three money cat replies: the running period, a period's draw with its
 * ranking, and a list of rewards. Each keeps its payload in a nested type or a list beside
 * `gameId` and `action`, and a static `Describe` per type ties the fields to JSON keys.
 */
#pragma once

#include <string>
#include <vector>

#include "net/record.h"

namespace reef {

/// "game_money_cat_act_info": the running period of the money cat's lottery.
struct MsgMoneyCatInfo : MsgBase {
    struct ActInfo {
        int leftTime = 0, payedUserCnt = 0, daysBefore = 0;
        std::vector<int> myLotteryNumberList;
        std::string numberOfPeriods;

        static void Describe(Keys<ActInfo>& k);
    };

    int gameId = 0;
    std::string action;
    ActInfo actInfo;

    static void Describe(Keys<MsgMoneyCatInfo>& k);
};

/// "game_money_cat_lottery_list": a period's draw and ranking.
struct MsgMoneyCatLotteryList : MsgBase {
    struct LotteryList {
        // One row of the ranking. `rank` is a number and `reward` is text here, while
        // `MyLotteryInfo` has them the other way round, so the two can't be copied field by field.
        struct RankList {
            int rank = 0;
            std::string name, reward, headUrl, userId, lotteryNumber, vipLevel;

            static void Describe(Keys<RankList>& k);
        };

        struct MyLotteryInfo {
            std::string rank, name, purl;
            int reward = 0;
            // The player may hold several numbers, unlike a ranking row, which has one and keeps
            // it as text.
            std::vector<int> lotteryNumberList;

            static void Describe(Keys<MyLotteryInfo>& k);
        };

        std::string numberOfPeriods;
        int numberA = -1;  ///< the number drawn; -1 when the reply has none
        int payedUserCnt = 0;
        std::vector<RankList> rankList;
        MyLotteryInfo myLotteryInfo;

        static void Describe(Keys<LotteryList>& k);
    };

    int gameId = 0;
    std::string action;
    LotteryList lotteryList;

    static void Describe(Keys<MsgMoneyCatLotteryList>& k);
};

/// "game_money_cat_reward_list"
struct MsgMoneyCatRewardList : MsgBase {
    int gameId = 0;
    std::string action;
    std::vector<int> rewardList;

    static void Describe(Keys<MsgMoneyCatRewardList>& k);
};

}  // namespace reef
