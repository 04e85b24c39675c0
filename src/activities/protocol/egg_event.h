/*
 * Declares the records for the replies of the egg event, from drawing, upgrading and opening eggs
 * to the login reward and the score ranking. Each holds plain values with defaults and a static
 * Describe that binds them to JSON keys. Nested structs follow the nesting of the JSON, each with
 * its own Describe, so a change in the reply's shape must be made in both places.
 */
#pragma once

#include <string>
#include <vector>

#include "net/record.h"

namespace reef {

/// "game_egg_act_lottery": an egg drawn.
struct MsgChristmasEggLottery : MsgBase {
    int userId = 0, gameId = 0, code = 0, eggIndex = 0, eggId = 0;

    static void Describe(Keys<MsgChristmasEggLottery>& k);
};

/// "game_egg_act_levelup"
struct MsgChristmasEggLevelUp : MsgBase {
    int userId = 0, gameId = 0, code = 0, reward = 0, eggIndex = 0;

    static void Describe(Keys<MsgChristmasEggLevelUp>& k);
};

/// "game_egg_act_buy_yubi": the event's currency bought.
struct MsgChristmasBuyYuBi : MsgBase {
    int userId = 0, code = 0, gameId = 0;

    static void Describe(Keys<MsgChristmasBuyYuBi>& k);
};

/// "game_egg_act_get_reward": an egg opened.
struct MsgChristmasEggGetReward : MsgBase {
    int userId = 0, code = 0, gameId = 0, eggIndex = 0;
    // Empty if the reply listed no reward, so look before taking the first entry.
    OrderedMap<int, int> rewards;  ///< item id to count, of the first reward only

    static void Describe(Keys<MsgChristmasEggGetReward>& k);
};

/// "game_egg_active_info"
struct MsgChristmasEggActInfo : MsgBase {
    // The outer of two nested "info" objects: it holds an id as text and wraps Info2, which has
    // the tasks and times.
    struct Info1 {
        struct Info2 {
            struct Task {
                // The flags are kept as the numbers sent, not as bool.
                int Id = 0, finished = 0, activeTaskGunLevel = 0, hasReward = 0;

                static void Describe(Keys<Task>& k);
            };

            std::vector<Task> Tasks;
            int startTime = 0, endTime = 0, buyYubiLeftTimes = 0;

            static void Describe(Keys<Info2>& k);
        };

        std::string Id;
        Info2 info2;

        static void Describe(Keys<Info1>& k);
    };

    int userId = 0, gameId = 0;
    Info1 info1;

    static void Describe(Keys<MsgChristmasEggActInfo>& k);
};

/// "game_egg_active_reward"
struct MsgChristmasLoginReward : MsgBase {
    int userId = 0, gameId = 0, code = 0, actId = 0;
    // Read from a single element, so it holds one entry; its id comes from the reward's name, not
    // from a type and kind as for an opened egg.
    OrderedMap<int, int> rewards;  ///< item id to count, of the first reward only

    static void Describe(Keys<MsgChristmasLoginReward>& k);
};

/// "game_egg_act_score_rank"
struct MsgChristmasScoreRank : MsgBase {
    struct RankInfo {
        struct MyRank {
            int score = 0, rank = 0;

            static void Describe(Keys<MyRank>& k);
        };

        struct RankData {
            std::string userName, userIcon;
            int vip_level = 0, uid = 0, score = 0;

            static void Describe(Keys<RankData>& k);
        };

        // The player's own standing comes apart from the list, under "mineRank", and has no name
        // or icon.
        MyRank myRank;
        std::vector<RankData> ranks;

        static void Describe(Keys<RankInfo>& k);
    };

    int userId = 0, gameId = 0;
    RankInfo rankInfo;

    static void Describe(Keys<MsgChristmasScoreRank>& k);
};

}  // namespace reef
