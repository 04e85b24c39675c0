#pragma once

#include <string>
#include <vector>

#include "net/record.h"
#include "player/named_reward.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// What the shark hunt's answers share. On the wire the shark is the "nian", and a torpedo is a big firecracker.
struct FirecrackerReply : MsgBase {
    int gameId = 0, userId = 0, reason = 0;
    std::string action;
    int small_firecrackers = 0, big_firecrackers = 0;  ///< held

    static void Describe(Keys<FirecrackerReply>& k);
};

/// "game_getFirecracker": the day's free ones.
struct MsgGetFireCracker : FirecrackerReply {
    int small_inc = 0, big_inc = 0;

    static void Describe(Keys<MsgGetFireCracker>& k);
};

struct SharkReply : FirecrackerReply {
    using DeadAward = MsgGrowUpRewardItemData;

    int can_get_sfirecracker = 0, can_get_bfirecracker = 0;
    std::string nian_type;
    int nian_hp = 0, nian_full_hp = 0;
    DeadAward dead_award;

    static void Describe(Keys<SharkReply>& k);
};

/// "game_enterCNYDefend": the hunt's state.
struct MsgNewYearBattle : SharkReply {
    int isReceived = 0;  ///< 1 when today's free firecrackers have been claimed
    int is_last_day = 0, isUndead = 0;
    OrderedMap<std::string, int> vipPrivilege, fishDrop;

    static void Describe(Keys<MsgNewYearBattle>& k);
};

/// "game_hitNian": one or ten torpedoes. Reading a granted hit queues its credits.
struct MsgNewYearHitNian : SharkReply {
    int changed = 0, damage = 0, cost_diamond = 0, isOver = 0;
    std::vector<MsgGiftItem> rwx;
    Shared<MsgArtifactAddition> artifactAddition;

    static void Describe(Keys<MsgNewYearHitNian>& k);
};

/// "game_getCNYRank": the ranking of heroes.
struct MsgSeckillingRank : MsgBase {
    using RankRewardClass = MsgGrowUpRewardItemData;

    struct MyselfClass {
        int score = 0, rank = 0;

        static void Describe(Keys<MyselfClass>& k);
    };

    struct RankDataClass {
        struct DetailClass {
            int rankValue = 0, vip = 0;
            std::string name, headUrl;

            static void Describe(Keys<DetailClass>& k);
        };

        int userId = 0, rank = 0;
        DetailClass detail;

        static void Describe(Keys<RankDataClass>& k);
    };

    int gameId = 0, userId = 0, reason = 0;
    std::string action;
    MyselfClass myself;
    std::vector<RankDataClass> rankDatas;
    std::vector<std::vector<RankRewardClass>> rankRewardForClientShow;  ///< tier by tier

    static void Describe(Keys<MsgSeckillingRank>& k);
};

/// "game_getCNYSingleDamageRank": the day's best single hits.
struct MsgHeroRankData : MsgBase {
    struct ResClass {
        struct UserInfoClass {
            int uid = 0, score = 0;
            std::string un;

            static void Describe(Keys<UserInfoClass>& k);
        };

        struct RewardInfoClass {
            int count = 0;
            std::string name, textName;

            static void Describe(Keys<RewardInfoClass>& k);
        };

        int ownRank = 0, ownScore = 0;
        int nowTs = 0;  ///< Unix seconds
        // Each from the first place on.
        std::vector<UserInfoClass> nowRanks, ysRanks;
        std::vector<RewardInfoClass> everydaySuperRewardForClientShow;

        static void Describe(Keys<ResClass>& k);
    };

    int gameId = 0, userId = 0;
    std::string action;
    ResClass res;

    static void Describe(Keys<MsgHeroRankData>& k);
};

/// "game_new_year_recharge_reward"
struct MsgNewYearRechargeReward : MsgBase {
    struct Info1 {
        struct Info2 {
            int rechargeSum = 0;  ///< the server does not send it
            std::string startTime, endTime;

            static void Describe(Keys<Info2>& k);
        };

        std::string Id;
        bool isOpen = false;

        static void Describe(Keys<Info1>& k);
    };

    int gameId = 0, code = -1, userId = 0;
    int rewardCharge = 0;  ///< the server does not send it
    Info1 info1;
    Info1::Info2 info2;
    Json tokenInfo;
    OrderedMap<int, int> infos;    ///< what has been claimed
    OrderedMap<int, int> rewards;  ///< item id to count

    static void Describe(Keys<MsgNewYearRechargeReward>& k);
};

}  // namespace reef
