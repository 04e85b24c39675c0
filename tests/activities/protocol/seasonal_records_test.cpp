/*
 * Compares the record types of several seasonal events side by side, often by giving the same text
 * to more than one of them. The differences are the point: how a reward name becomes an item
 * number, where a field is looked up, and whether a missing part is a default, an empty optional
 * or an error. Some reads also credit the player through the shared evtLists, which outlives a
 * single test.
 */
#include "activities/protocol/anniversary.h"
#include "activities/protocol/card_book.h"
#include "activities/protocol/dragon_boat.h"
#include "activities/protocol/egg_event.h"
#include "activities/protocol/gun_tasks.h"
#include "activities/protocol/happy_event.h"
#include "activities/protocol/money_cat.h"
#include "activities/protocol/money_tree.h"
#include "activities/protocol/treasure_hunter.h"
#include "player/wallet.h"
#include "tests/support/records.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(SeasonalRecords, EachEventNamesItsRewardsByItsOwnRule) {
    const std::string_view two = R"({"res": [{"name": "user:chip", "count": 9}, {"name": "item:13088", "count": 2}]})";
    // From the same two rewards this reply keeps just the chips, while the fish task below yields
    // the item, 3088.
    EXPECT_THAT(ReadResult<MsgMoneyTreeHuanquReward>(two).rewards, ElementsAre(Pair(101, 9)));
    EXPECT_EQ(ReadResult<MsgFishTaskReward>(two).rewardId, 3088);
    EXPECT_THROW(ReadResult<MsgWishPoolHuanquCoin>(two), Error);  // both stand for the same item

    // The first entry's name and kindId disagree on purpose, 13088 against 13077, so the result
    // shows which of the two a record goes by.
    const std::string_view listed = R"({"reward_index_list": [], "rewards": [
        {"name": "item:13088", "count": 5, "type": "item", "kindId": 13077}, {"name": "user:chip", "count": 50}]})";
    EXPECT_THAT(ReadResult<MsgChristmasEggGetReward>(listed).rewards, ElementsAre(Pair(3077, 5)));
    // Goes by name and counts the item once although 5 were sent; the chips keep their 50.
    EXPECT_THAT(ReadResult<MsgWishPoolWeekReward>(listed).rewards.value(), ElementsAre(Pair(3088, 1), Pair(101, 50)));
    EXPECT_THAT(ReadResult<MsgSecondAnniversaryLotteryBuyEgg>(fmt::format(R"({{"res": {}}})", listed)).res.rewards,
                ElementsAre(Pair(3088, 5)));
    // For "card_book" the count holds the item number, so 2051 becomes the item and the amount is
    // 1.
    EXPECT_THAT(Amounts(ReadResult<MsgWishPoolLottery>(
                            R"({"reward_index_list": [], "rewards": [{"name": "card_book", "count": 2051}]})")
                            .giftItems),
                ElementsAre(Pair(2051, 1)));
}

TEST(SeasonalRecords, ARefusalCreditsNothing) {
    HandlerPlayerProperty::Inst().ClearEvtList();  // credits that an earlier test left pending
    const auto& pending = HandlerPlayerProperty::Inst().evtLists;
    // The refusal has to run first: the list is not cleared between rounds, so credits from code 0
    // would spoil the check for 0.
    for (const int code : {1, 0}) {
        constexpr std::string_view kGift = R"([{"name": "item:13101", "count": 1}])";
        // Repeats the gift under three keys, so that each of the four flat replies finds it where
        // it looks.
        const std::string flat = fmt::format(
            R"({{"code": {0}, "reward": {1}, "rewards": {1}, "res": {1}, "reward_index_list": []}})", code, kGift);
        // The results are dropped because reading alone does the crediting; five reads with one
        // gift each leave 5 entries.
        ReadResult<MsgDuanWuActiveLottery>(flat);
        ReadResult<MsgDuanWuActiveReward>(flat);
        ReadResult<MsgWishPoolLottery>(flat);
        ReadResult<MsgMoneyTreeDonateMaterialFree>(flat);
        ReadResult<MsgDuanWuActiveBuy>(fmt::format(R"({{"code": {}, "res": {{"rewards": {}}}}})", code, kGift));
        EXPECT_EQ(pending.size(), code == 0 ? 5u : 0u);
    }
}

TEST(SeasonalRecords, OnlyTheStartCheckReadsATasksProgressOutsideRes) {
    const std::string_view result =
        R"({"progress": 1, "res": {"progress": 2, "isFinalTask": 2, "notifyChipCount": 3}})";
    EXPECT_EQ(ReadResult<MsgFishCanStartTask>(result).progress, 1);
    // The flag comes from inside res, and its 2 counts as true.
    EXPECT_TRUE(ReadResult<MsgFishCanStartTask>(result).isFinalTask);
    EXPECT_EQ(ReadResult<MsgRefreshFishTaskInfo>(result).progress, 2);
    EXPECT_EQ(ReadResult<MsgFishTaskInfo>(result).notifyChipCount, 3);
}

TEST(SeasonalRecords, AbsentIsNotEmpty) {
    // An empty res leaves the optional unset, whereas an empty record list below counts as
    // present.
    EXPECT_FALSE(ReadResult<MsgWishPoolCompose>(R"({"res": []})").rewards);
    EXPECT_FALSE(ReadResult<MsgHappyAleatoryContract>("{}").record);
    EXPECT_TRUE(ReadResult<MsgHappyAleatoryContract>(R"({"record": []})").record);
    EXPECT_EQ(ReadResult<MsgSecondAnniversaryLotteryBuyEgg>(R"({"code": 2})").code, 2);
    EXPECT_THAT(ReadResult<MsgSecondAnniversaryLotteryRanking>(R"({"rankInfo": {"rank_info": []}})")
                    .rankInfo.at("rankInfo")
                    .my_rank_info,
                IsEmpty());
    // A missing number gives -1, an explicit null gives 0, and 7 stays 7.
    for (const auto& [member, number] : {std::pair{"", -1}, {R"("numberA": null,)", 0}, {R"("numberA": 7,)", 7}}) {
        const std::string result = fmt::format(
            R"({{"lotteryList": {{{} "rankList": [], "myLotteryInfo": {{"lotteryNumberList": []}}}}}})", member);
        EXPECT_EQ(ReadResult<MsgMoneyCatLotteryList>(result).lotteryList.numberA, number);
    }
}

TEST(SeasonalRecords, SomeNeedNoResult) {
    const std::string_view info =
        R"({"random_reward": {"b": "20", "a": 5}, "scratch_off": {}, "aleatorycontract": {}, "huanqu_list": []})";
    const auto bare = ReadMessage<MsgHappyTycoon>(Json::Parse(info));
    // The pairs keep the order sent, "b" before "a", and the text "20" becomes a number.
    EXPECT_THAT(bare.info.random_reward, ElementsAre(Pair("b", 20), Pair("a", 5)));
    EXPECT_FALSE(bare.info.huanqu_list);
    EXPECT_EQ(ReadResult<MsgHappyTycoon>(fmt::format(R"({{"code": 3, "info": {}}})", info)).code, 3);
    // Needs no "result" around it, unlike other treasure hunter records.
    EXPECT_THAT(ReadMessage<MsgTreasureRankInfo>(Json::Object()).rank_info, IsEmpty());
    EXPECT_EQ(ReadResult<MsgTreasureRankInfo>(R"({"tabs": {"my_rank_info": {"rank_reward": {"count": 4}}}})")
                  .my_rank_info->reward_count,
              4);
}

}  // namespace
}  // namespace reef
