/*
 * Checks the parsing of treasure hunter replies, which are lenient about absent lists and fields.
 * The first test covers order and defaults; the second covers the activity state, which is kept as
 * raw Json, and the few omissions that do throw Error.
 */
#include "activities/protocol/treasure_hunter.h"
#include "tests/support/records.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

TEST(TreasureHunterRecords, ListsKeepTheServersOrderAndMissingKeysGiveDefaults) {
    const auto dig = ReadResult<MsgTreasureHunterDigReward>(
        R"({"code": 0, "dig_rewards": [{"name": "user:chip", "count": 9, "is_higher_value": 1}, {"name": "item:13106"}]})");
    EXPECT_THAT(dig.dig_rewards, ElementsAre(Field(&MsgTreasureHunterDigReward::RewardItem::is_higher_value, 1),
                                             Field(&MsgTreasureHunterDigReward::RewardItem::is_higher_value, 0)));
    // The second reward was sent with a name alone, so its count and its higher-value flag are
    // both 0.
    EXPECT_EQ(dig.dig_rewards[1].count, 0);
    EXPECT_THAT(ReadResult<MsgTreasureHunterDigReward>(R"({"code": 0})").dig_rewards, IsEmpty());
    EXPECT_THAT(ReadResult<MsgTreasureLoginRewardInfo>(R"({"code": 4})").login_rewards, IsEmpty());
    // An absent code reads as 0, the same value that an explicit 0 gives.
    EXPECT_EQ(ReadResult<MsgTreasureHunterBuyMap>("{}").code, 0);
    EXPECT_EQ(ReadResult<MsgTreasureRefreshMarket>(R"({"code": 2})").code, 2);
    const auto led = ReadResult<MsgTreasureHunterLed>(R"({"led_msg_list": [{"user_name": "b"}, {"item_name": "x"}]})");
    ASSERT_EQ(led.led_msg_list.size(), 2);
    EXPECT_EQ(led.led_msg_list[0].user_name, "b");
    EXPECT_EQ(led.led_msg_list[1].treasure_map_type, "");

    const auto ranking = ReadResult<MsgTreasureRankInfo>(R"({"tabs": {"rank_info": [
        {"rank": 2, "rank_score": 5, "count": 99, "rank_reward": {"name": "user:diamond", "count": 7, "textName": "7钻石"}},
        {"rank": 1, "rank_score": 9, "rank_reward": {}}]}})");
    // Rows are not sorted by rank: 2 was sent before 1 and stays there.
    EXPECT_THAT(ranking.rank_info, ElementsAre(Field(&MsgTreasureRankInfo::rank_info_item::rank, 2),
                                               Field(&MsgTreasureRankInfo::rank_info_item::rank, 1)));
    // The 7 comes from the nested rank_reward; the row's own count of 99 is not used.
    EXPECT_EQ(ranking.rank_info[0].reward_count, 7);
    EXPECT_EQ(ranking.rank_info[0].reward_text_name, "7钻石");
    // With no own row in the reply the optional stays unset.
    EXPECT_FALSE(ranking.my_rank_info);
}

TEST(TreasureHunterRecords, TheStateIsKeptAsSentAndARecordWithoutItsPartsFails) {
    // The state may be an object, a list, a number or a text, and each comes back equal to what
    // was sent.
    for (const std::string_view info : {R"({"a": [1, {"b": 2}]})", "[3, 4]", "7", R"("text")"})
        EXPECT_EQ(ReadResult<MsgTreasureHunterUpdate>(fmt::format(R"({{"activity_info": {}}})", info)).activity_info,
                  Json::Parse(info))
            << info;
    EXPECT_TRUE(ReadResult<MsgTreasureHunterUpdate>("{}").activity_info.IsNull());

    EXPECT_THROW(ReadMessage<MsgTreasureHunterDigReward>(Json::Object()), Error);
    EXPECT_THROW(ReadMessage<MsgTreasureHunterUpdate>(Json::Object()), Error);
    // A row must have its rank_reward, although an empty one is accepted above. The player's own
    // row follows the same rule, but leaving out tabs altogether gives an empty ranking.
    EXPECT_THROW(ReadResult<MsgTreasureRankInfo>(R"({"tabs": {"rank_info": [{"rank": 1}]}})"), Error);
    EXPECT_THROW(ReadResult<MsgTreasureRankInfo>(R"({"tabs": {"my_rank_info": {"rank": 1}}})"), Error);
    EXPECT_THAT(ReadResult<MsgTreasureRankInfo>("{}").rank_info, IsEmpty());
}

}  // namespace
}  // namespace reef
