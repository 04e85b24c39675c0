/*
 * Reads the replies of the anniversary lottery: its state, its ranking, a draw and an egg
 * purchase. Each reply first reads the fields of AnniversaryReply through Base, then its own keys.
 * The helpers at the top reshape what the server sends, putting single objects into maps of one
 * entry and sorting currencies out of the item rewards.
 */
#include "activities/protocol/anniversary.h"

#include "net/decimal_readers.h"
#include "player/reward_readers.h"

namespace reef {
namespace {

/// The hot-update module looks these objects up in a map of one entry, under the key that they came from.
template <class T>
std::map<std::string, T> Wrapped(const char* key, const Json& object) {
    // The key is the name the object had in the reply, so each caller must pass the same one that
    // its Describe reads.
    return {{key, ReadValue<T>(object)}};
}

auto ReadActivity(const Json& object) {
    return Wrapped<MsgSecondAnniversaryLotteryInfo::ActivityInfo>("activity_info", object);
}

using Ranking = MsgSecondAnniversaryLotteryRanking::RankInfo;
auto ReadRanking(const Json& object) { return Wrapped<Ranking>("rankInfo", object); }
auto ReadOwnRank(const Json& object) { return Wrapped<Ranking::MyRankInfo>("my_rank_info", object); }

// Entries are filtered before counting, so ReadCounts and RewardName::Split meet item names only.
// Of "user:chip" and "item:1001", just the second is counted.
OrderedMap<int, int> ReadItemRewards(const Json& array) {
    Json items = Json::Array();
    for (const Json& reward : array.Elements()) {
        if (reward.String("name").starts_with("item:")) items.Push(reward);
    }
    return Rewards::ReadCounts(items, RewardName::Split);
}

}  // namespace

REEF_REPLY("game_second_anniversary_lottery_info", MsgSecondAnniversaryLotteryInfo);
REEF_REPLY("game_second_anniversary_lottery_ranking", MsgSecondAnniversaryLotteryRanking);
REEF_REPLY("game_second_anniversary_lottery_reward", MsgSecondAnniversaryLotteryReward);
REEF_REPLY("game_second_anniversary_buy_egg", MsgSecondAnniversaryLotteryBuyEgg);

void AnniversaryPrize::Describe(Keys<AnniversaryPrize>& k) { REEF_OPTIONAL(count, http_id, name); }

void AnniversaryReply::Describe(Keys<AnniversaryReply>& k) { REEF_OPTIONAL(action, userId, gameId); }

void MsgSecondAnniversaryLotteryInfo::ActivityInfo::LotteryRewardInfo::Describe(Keys<LotteryRewardInfo>& k) {
    REEF_OPTIONAL(points);
    REEF_REQUIRED(item);
}

void MsgSecondAnniversaryLotteryInfo::ActivityInfo::Describe(Keys<ActivityInfo>& k) {
    REEF_OPTIONAL(start_time, end_time);
    k.Required("lottery_count_info", REEF_FIELD(lottery_count_info), ReadNamedCounts);
    REEF_REQUIRED(lottery_rewards_info);
}

void MsgSecondAnniversaryLotteryInfo::Describe(Keys<MsgSecondAnniversaryLotteryInfo>& k) {
    k.Base<AnniversaryReply>();
    k.Required("activity_info", REEF_FIELD(activity_info), ReadActivity);
}

void MsgSecondAnniversaryLotteryRanking::RankInfo::Rank_Info::Describe(Keys<Rank_Info>& k) {
    REEF_OPTIONAL(rank, vip_level, rank_score, user_name, head_url);
    REEF_REQUIRED(rank_reward);
}

void MsgSecondAnniversaryLotteryRanking::RankInfo::Describe(Keys<RankInfo>& k) {
    REEF_REQUIRED(rank_info);
    // Optional, unlike the list itself: without this key the map stays empty, so look the entry up
    // before using it.
    k.Optional("my_rank_info", REEF_FIELD(my_rank_info), ReadOwnRank);
}

void MsgSecondAnniversaryLotteryRanking::Describe(Keys<MsgSecondAnniversaryLotteryRanking>& k) {
    k.Base<AnniversaryReply>();
    k.Required("rankInfo", REEF_FIELD(rankInfo), ReadRanking);
}

void MsgSecondAnniversaryLotteryReward::Describe(Keys<MsgSecondAnniversaryLotteryReward>& k) {
    k.Base<AnniversaryReply>();
    REEF_OPTIONAL(res_code, lottery_type);
    // The order arrives as decimals, and ReadDecimal turns each element into an int.
    k.Required("res_order", REEF_FIELD(res_order), ListOf<ReadDecimal>);
    REEF_REQUIRED(res_reward);
}

void MsgSecondAnniversaryLotteryBuyEgg::ResClass::Describe(Keys<ResClass>& k) {
    REEF_OPTIONAL(eggCount);
    k.Required("rewards", REEF_FIELD(rewards), ReadItemRewards);
}

void MsgSecondAnniversaryLotteryBuyEgg::Describe(Keys<MsgSecondAnniversaryLotteryBuyEgg>& k) {
    k.Base<AnniversaryReply>();
    // No key fills this one, so it keeps its zero unless other code sets it.
    k.Computed(REEF_FIELD(buyCount));
    REEF_OPTIONAL(code);
    // A failed purchase stops here, which is why "res" can be required below without failing such
    // a reply.
    k.StopUnlessZero(REEF_FIELD(code));
    REEF_REQUIRED(res);
}

}  // namespace reef
