/*
 * Holds the records of the anniversary lottery's replies, all built on AnniversaryReply and filled
 * by their Describe methods. Field names mostly repeat the server's keys, so renaming one that is
 * read by its own name also changes the key looked up. Where a map holds a single entry, the
 * nested object sits under its own key.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "net/record.h"

namespace reef {

// One prize, used both for the reward tiers in the lottery info and for the results of a draw.
struct AnniversaryPrize {
    int count = 0, http_id = 0;
    std::string name;

    static void Describe(Keys<AnniversaryPrize>& k);
};

// The fields common to these replies; a derived Describe has to call Base for them to be read.
struct AnniversaryReply : MsgBase {
    std::string action;
    int userId = 0, gameId = 0;

    static void Describe(Keys<AnniversaryReply>& k);
};

/// "game_second_anniversary_lottery_info"
struct MsgSecondAnniversaryLotteryInfo : AnniversaryReply {
    struct ActivityInfo {
        struct LotteryRewardInfo {
            using Item = AnniversaryPrize;

            int points = 0;
            std::vector<Item> item;

            static void Describe(Keys<LotteryRewardInfo>& k);
        };

        int start_time = 0, end_time = 0;
        /// "free_lottery_states" is 0 while the free draw is open; "refresh_interval" is the wait in seconds.
        OrderedMap<std::string, int> lottery_count_info;
        // Each entry pairs a number of points with the prizes listed for it.
        std::vector<LotteryRewardInfo> lottery_rewards_info;

        static void Describe(Keys<ActivityInfo>& k);
    };

    std::map<std::string, ActivityInfo> activity_info;  ///< one entry, "activity_info"

    static void Describe(Keys<MsgSecondAnniversaryLotteryInfo>& k);
};

/// "game_second_anniversary_lottery_ranking"
struct MsgSecondAnniversaryLotteryRanking : AnniversaryReply {
    struct RankInfo {
        struct Rank_Info {
            int rank = 0, vip_level = 0, rank_score = 0;
            std::string user_name, head_url;
            // The values stay as Json, so whoever reads one converts it.
            OrderedMap<std::string, Json> rank_reward;

            static void Describe(Keys<Rank_Info>& k);
        };

        using MyRankInfo = Rank_Info;

        // The player's own row is kept apart from this list, in the map below.
        std::vector<Rank_Info> rank_info;
        std::map<std::string, MyRankInfo> my_rank_info;  ///< at most one entry, "my_rank_info"

        static void Describe(Keys<RankInfo>& k);
    };

    std::map<std::string, RankInfo> rankInfo;  ///< one entry, "rankInfo"

    static void Describe(Keys<MsgSecondAnniversaryLotteryRanking>& k);
};

/// "game_second_anniversary_lottery_reward": one draw.
struct MsgSecondAnniversaryLotteryReward : AnniversaryReply {
    using ResReward = AnniversaryPrize;

    int res_code = 0, lottery_type = 0;
    std::vector<int> res_order;
    std::vector<ResReward> res_reward;

    static void Describe(Keys<MsgSecondAnniversaryLotteryReward>& k);
};

/// "game_second_anniversary_buy_egg"
struct MsgSecondAnniversaryLotteryBuyEgg : AnniversaryReply {
    struct ResClass {
        int eggCount = 0;
        OrderedMap<int, int> rewards;  ///< item id to count; currencies are left out

        static void Describe(Keys<ResClass>& k);
    };

    int buyCount = 0;  ///< the server does not send it back
    int code = 0;
    // Keeps its defaults when code is not zero, since reading stops before it.
    ResClass res;

    static void Describe(Keys<MsgSecondAnniversaryLotteryBuyEgg>& k);
};

}  // namespace reef
