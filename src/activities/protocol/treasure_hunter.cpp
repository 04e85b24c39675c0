/*
 * Describes the treasure hunter's records and lets scripts build two of them. Most are filled from
 * JSON through their Describe. TreasureMapInfo and BlackMarketInfo are instead put together by the
 * New functions from plain numbers and a script table, whose entries are still read through
 * TreasureMapData and BlackMarketData.
 */
#include "activities/protocol/treasure_hunter.h"

#include "engine/io/json_value.h"

namespace reef {
namespace {

/// An empty table of a script could be a list or a map.
template <class T>
std::vector<T> ReadScriptList(const Value& list) {
    // The size is tested before the type matters: an empty table that converts to a map would not
    // fit a list reader, so it becomes an empty vector here.
    const Json array = ToJson(list);
    return array.Size() == 0 ? std::vector<T>() : ReadValue<std::vector<T>>(array);
}

TreasureMapInfo NewMapInfo(int checkIn, const Value& maps) {
    // The first braces initialise the MsgBase part, and the rest follow the order of the members
    // in the struct.
    return {{}, checkIn, ReadScriptList<TreasureMapData>(maps)};
}

BlackMarketInfo NewMarketInfo(int refreshInterval, int refreshCost, const Value& goods) {
    // Interval and cost are both int, so swapping them here or in the struct would still compile
    // and exchange their values.
    return {{}, refreshInterval, refreshCost, ReadScriptList<BlackMarketData>(goods)};
}

}  // namespace

REEF_RECORD(MsgTreasureHunterBuyMap);
REEF_RECORD(MsgTreasureRefreshMarket);
REEF_RECORD(MsgTreasureHunterDigReward);
REEF_RECORD(MsgTreasureLoginRewardInfo);
REEF_RECORD(MsgTreasureHunterLed);
REEF_RECORD(MsgTreasureHunterUpdate);
REEF_RECORD(MsgTreasureRankInfo);

void MsgTreasureHunterBuyMap::Describe(Keys<MsgTreasureHunterBuyMap>& k) { REEF_OPTIONAL(code); }

void MsgTreasureRefreshMarket::Describe(Keys<MsgTreasureRefreshMarket>& k) { REEF_OPTIONAL(code); }

void MsgTreasureHunterDigReward::RewardItem::Describe(Keys<RewardItem>& k) {
    REEF_OPTIONAL(name, count, is_higher_value);
}

void MsgTreasureHunterDigReward::Describe(Keys<MsgTreasureHunterDigReward>& k) { REEF_OPTIONAL(code, dig_rewards); }

void MsgTreasureLoginRewardInfo::Describe(Keys<MsgTreasureLoginRewardInfo>& k) { REEF_OPTIONAL(code, login_rewards); }

void MsgTreasureHunterLed::LedItem::Describe(Keys<LedItem>& k) {
    REEF_OPTIONAL(user_name, treasure_map_type, item_name);
}

void MsgTreasureHunterLed::Describe(Keys<MsgTreasureHunterLed>& k) { REEF_OPTIONAL(code, led_msg_list); }

void MsgTreasureHunterUpdate::Describe(Keys<MsgTreasureHunterUpdate>& k) { REEF_OPTIONAL(activity_info); }

void MsgTreasureRankInfo::rank_info_item::Describe(Keys<rank_info_item>& k) {
    REEF_OPTIONAL(rank, vip_level, rank_score, user_name, head_url);
    // Moves the keys that follow into the nested "rank_reward" object, so the player's own keys
    // have to be listed before it.
    k.In("rank_reward");
    k.Optional("count", REEF_FIELD(reward_count));
    k.Optional("name", REEF_FIELD(reward_name));
    k.Optional("textName", REEF_FIELD(reward_text_name));
}

void MsgTreasureRankInfo::Describe(Keys<MsgTreasureRankInfo>& k) {
    k.Root("");
    // Must precede the fields, as both of them lie under this path.
    k.InOptional("result.tabs");
    REEF_OPTIONAL(rank_info, my_rank_info);
}

void TreasureMapData::Describe(Keys<TreasureMapData>& k) {
    REEF_OPTIONAL(treasure_map_id, treasure_map_count, treasure_map_dig_1, treasure_map_dig_10, treasure_map_dig_base);
}

void TreasureMapInfo::Describe(Keys<TreasureMapInfo>& k) {
    // Computed because NewMapInfo supplies the values, not keys of an answer.
    k.Computed(REEF_FIELD(treasure_map_check_in));
    k.Computed(REEF_FIELD(treasure_map_list));
}

void BlackMarketData::Describe(Keys<BlackMarketData>& k) {
    REEF_OPTIONAL(black_market_goods_id, black_market_goods_state, black_market_goods_cost);
}

void BlackMarketInfo::Describe(Keys<BlackMarketInfo>& k) {
    k.Computed(REEF_FIELD(black_market_refresh_interval));
    k.Computed(REEF_FIELD(black_market_refresh_cost));
    k.Computed(REEF_FIELD(black_market_list));
}

// Scripts pass the arguments by position, so the parameter order of these functions is part of
// what scripts rely on.
REEF_EXPOSE(TreasureMapInfo, s) { s.Function("New", &NewMapInfo); }
REEF_EXPOSE(BlackMarketInfo, s) { s.Function("New", &NewMarketInfo); }

}  // namespace reef
