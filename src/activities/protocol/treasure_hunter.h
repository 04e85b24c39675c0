/*
 * Declares the records for digging, login rewards, rankings and the black market of the treasure
 * hunter. Messages derive from MsgBase, and the plain structs are their list entries. Two of the
 * messages are assembled by scripts, which makes the order of their members matter.
 */
#pragma once

#include <string>
#include <vector>

#include "net/record.h"

namespace reef {

struct MsgTreasureHunterBuyMap : MsgBase {
    int code = 0;

    static void Describe(Keys<MsgTreasureHunterBuyMap>& k);
};

struct MsgTreasureRefreshMarket : MsgBase {
    int code = 0;

    static void Describe(Keys<MsgTreasureRefreshMarket>& k);
};

struct MsgTreasureHunterDigReward : MsgBase {
    // Also the entry type of login_rewards below, so a change here affects both answers.
    struct RewardItem {
        std::string name;
        int count = 0, is_higher_value = 0;

        static void Describe(Keys<RewardItem>& k);
    };

    int code = 0;
    std::vector<RewardItem> dig_rewards;

    static void Describe(Keys<MsgTreasureHunterDigReward>& k);
};

struct MsgTreasureLoginRewardInfo : MsgBase {
    int code = 0;
    std::vector<MsgTreasureHunterDigReward::RewardItem> login_rewards;

    static void Describe(Keys<MsgTreasureLoginRewardInfo>& k);
};

/// What other players have dug up.
struct MsgTreasureHunterLed : MsgBase {
    struct LedItem {
        std::string user_name, treasure_map_type, item_name;

        static void Describe(Keys<LedItem>& k);
    };

    int code = 0;
    std::vector<LedItem> led_msg_list;

    static void Describe(Keys<MsgTreasureHunterLed>& k);
};

struct MsgTreasureHunterUpdate : MsgBase {
    // Kept as raw JSON, so its keys are not checked against a struct when the message is read.
    Json activity_info;

    static void Describe(Keys<MsgTreasureHunterUpdate>& k);
};

struct MsgTreasureRankInfo : MsgBase {
    struct rank_info_item {
        int rank = 0, vip_level = 0, rank_score = 0;
        std::string user_name, head_url;
        // This and the two names come from a nested "rank_reward" object and are flattened into
        // the row.
        int reward_count = 0;
        std::string reward_name, reward_text_name;

        static void Describe(Keys<rank_info_item>& k);
    };

    std::vector<rank_info_item> rank_info;
    // The key is optional, so code that uses this has to allow for it being unset.
    Shared<rank_info_item> my_rank_info;

    static void Describe(Keys<MsgTreasureRankInfo>& k);
};

struct TreasureMapData {
    std::string treasure_map_id;
    int treasure_map_count = 0, treasure_map_dig_1 = 0, treasure_map_dig_10 = 0, treasure_map_dig_base = 0;

    static void Describe(Keys<TreasureMapData>& k);
};

/// The player's maps. Scripts put it together: `TreasureMapInfo.New(checkIn, maps)`.
struct TreasureMapInfo : MsgBase {
    // The New function fills these members by position; a member added or moved here needs the
    // same change there.
    int treasure_map_check_in = 0;
    std::vector<TreasureMapData> treasure_map_list;

    static void Describe(Keys<TreasureMapInfo>& k);
};

struct BlackMarketData {
    std::string black_market_goods_id;
    int black_market_goods_state = 0, black_market_goods_cost = 0;

    static void Describe(Keys<BlackMarketData>& k);
};

/// The goods on offer. Scripts put it together: `BlackMarketInfo.New(interval, cost, goods)`.
struct BlackMarketInfo : MsgBase {
    // The interval comes first, matching the script's argument order. As both are int, the
    // compiler would not notice an exchange.
    int black_market_refresh_interval = 0, black_market_refresh_cost = 0;
    std::vector<BlackMarketData> black_market_list;

    static void Describe(Keys<BlackMarketInfo>& k);
};

}  // namespace reef
