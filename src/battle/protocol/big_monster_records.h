/*
 * Holds the data of the boss event's messages: its state and schedule, the damage rankings, the
 * hits and the rewards. The records are plain values with defaults, and a static Describe tells
 * the reader which keys fill them. Two of them also keep a second view of their data, a list of
 * keys or totals by item, which is derived during decoding and does not follow later changes to
 * its source.
 */
#pragma once

#include <string>
#include <vector>

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// "bigNianInfo": where the world boss's event stands.
struct MsgBigMonsterTableInfo : MsgBase {
    // The status starts at -1 and not at 0, so a record without a status differs from one whose
    // status is 0.
    int bigNianOpen = 0, bigNianStat = -1, bigNianLeftTs = 0;
    std::string bigNianVersion;
    int64_t bigNianHp = 0;
    std::vector<int64_t> stageHpInfo;

    static void Describe(Keys<MsgBigMonsterTableInfo>& k);
};

/// "game_get_bigNianInfo": when it opens.
struct MsgBigMonsterInfo : MsgBase {
    int userId = 0, gameId = 0, code = 0;
    std::string startDate, endDate;
    std::vector<std::string> dayList;

    static void Describe(Keys<MsgBigMonsterInfo>& k);
};

/// "game_big_nian_rank_info": the damage rankings of past rounds.
struct MsgBigMonsterRankInfo : MsgBase {
    struct RankInfo {
        struct RankData {
            // MsgBigMonsterEnd uses this row type too, so a new field here shows up in both
            // rankings.
            std::string userIcon, userName;
            int vip_level = 0, userId = 0, hasShareBuff = 0;
            int64_t damage = 0;

            static void Describe(Keys<RankData>& k);
        };

        // Zero when nobody has killed the monster, which also decides how catchUserName is read.
        int catchUserId = 0, catchUserVipLevel = 0;
        std::string catchUserName;
        std::vector<RankData> ranks;

        static void Describe(Keys<RankInfo>& k);
    };

    int userId = 0, gameId = 0;
    OrderedMap<std::string, RankInfo> bigMonsterRanks;  ///< by round
    // The keys of bigMonsterRanks in the same order, filled once after the map is read.
    std::vector<std::string> _bigMonsterRanksKey;

    static void Describe(Keys<MsgBigMonsterRankInfo>& k);
};

/// "game_big_nian_co_hp"
struct MsgBigMonsterCoHp : MsgBase {
    int64_t currentHp = 0;
    int gameId = 0;

    static void Describe(Keys<MsgBigMonsterCoHp>& k);
};

/// "game_big_nian_lose_hp": a hit by any player of the room.
struct MsgBigMonsterLoseHp : MsgBase {
    int gameId = 0, fishId = 0;
    // 64 bits wide, also for the user id, which the ranking records hold as an int.
    int64_t catchUserId = 0, lose = 0, leftHp = 0;
    // The drops as they were sent, where one item id may occur several times.
    std::vector<MsgCommonItem> _rewards;
    OrderedMap<int, int64_t> rewards;  ///< the same, added up by item id

    static void Describe(Keys<MsgBigMonsterLoseHp>& k);
};

/// "game_big_nian_end", "game_big_nian_dead"
struct MsgBigMonsterEnd : MsgBase {
    struct RankInfo {
        using RankStruct = MsgBigMonsterRankInfo::RankInfo::RankData;

        int catchUserId = 0, catchUserVipLevel = 0;
        std::string catchUserName;
        std::vector<RankStruct> rankList;

        static void Describe(Keys<RankInfo>& k);
    };

    int fishId = 0, gameId = 0, hasShareBuff = 0, catchUserId = 0;
    int64_t mineDamage = 0;
    // Kept as text, unlike the integer leftTs of the ready and start messages.
    std::string nextTs, startDate, endDate;
    RankInfo rankInfo;

    static void Describe(Keys<MsgBigMonsterEnd>& k);
};

/// "game_server_big_nian_get_reward": reading an own, granted reward queues its credits.
struct MsgBigMonsterGetReward : MsgBase {
    int userId = 0, code = 0;
    std::vector<MsgGiftItem> rewards;

    static void Describe(Keys<MsgBigMonsterGetReward>& k);
};

/// "game_big_nian_near_end"
struct MsgBigMonsterNearEnd : MsgBase {
    int userId = 0, gameId = 0;

    static void Describe(Keys<MsgBigMonsterNearEnd>& k);
};

/// "game_big_nian_ready"
struct MsgBigMonsterReady : MsgBase {
    int userId = 0, gameId = 0, leftTs = 0;
    std::string bigNianVersion;

    static void Describe(Keys<MsgBigMonsterReady>& k);
};

/// "game_big_nian_start"
struct MsgBigMonsterStart : MsgBase {
    int leftTs = 0, gameId = 0;
    std::vector<int64_t> stageHpInfo;

    static void Describe(Keys<MsgBigMonsterStart>& k);
};

}  // namespace reef
