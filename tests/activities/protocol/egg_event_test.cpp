/*
 * Parses literal replies of the egg event and checks the resulting records: opened eggs, the
 * event's state with its tasks, the login gift and the score ranking. The four replies differ in
 * how they name a reward and in what they insist on, so a rule seen in one test does not carry
 * over to the next.
 */
#include "activities/protocol/egg_event.h"

#include <fmt/format.h>

#include "tests/support/records.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(ChristmasEggRecords, AnOpenedEggNamesOnlyItsFirstRewardByTypeAndKind) {
    // The type picks the rule: an item's kindId 13088 becomes 3088, while an asset is looked up by
    // name. "user:coupon" gives 0 here, and so does the type "card", whatever its kindId. With two
    // rewards the second is ignored.
    const struct {
        std::string_view rewards;
        std::vector<std::pair<int, int>> expected;
    } cases[] = {
        {R"([{"type": "item", "kindId": 13088, "count": 2}])", {{3088, 2}}},
        {R"([{"type": "asset", "kindId": "user:diamond", "count": 6}])", {{102, 6}}},
        {R"([{"type": "asset", "kindId": "user:chip", "count": 900}])", {{101, 900}}},
        {R"([{"type": "asset", "kindId": "user:coupon", "count": 3}])", {{0, 3}}},
        {R"([{"type": "card", "kindId": 13088, "count": 4}])", {{0, 4}}},
        {R"([])", {}},
        {R"([{"type": "item", "kindId": 13101, "count": 1}, {"type": "item", "kindId": 13102, "count": 1}])",
         {{3101, 1}}},
    };
    for (const auto& [rewards, expected] : cases) {
        const auto record = ReadResult<MsgChristmasEggGetReward>(
            fmt::format(R"({{"code": 0, "eggIndex": 2, "rewards": {}}})", rewards));
        // Copied into a plain vector of pairs so that it can be compared with the expected list.
        const std::vector<std::pair<int, int>> read(record.rewards.begin(), record.rewards.end());
        EXPECT_EQ(read, expected) << rewards;
        EXPECT_EQ(record.eggIndex, 2);
    }
    // Even a refusal must carry rewards, or the read throws.
    EXPECT_THROW(ReadResult<MsgChristmasEggGetReward>(R"({"code": 3})"), Error);
}

TEST(ChristmasEggRecords, TheStateReadsItsTasksByTheirLowerCaseId) {
    const auto record = ReadResult<MsgChristmasEggActInfo>(R"({"userId": 7, "info": {"Id": "christmas_egg", "info": {
        "task": [{"id": 4, "finished": 1, "activeTaskGunLevel": 100, "hasReward": 1}, {"Id": 5}],
        "startTime": 10, "endTime": 20, "buyYubiLeftTimes": 3}}})");
    EXPECT_EQ(record.userId, 7);
    EXPECT_EQ(record.info1.Id, "christmas_egg");
    const auto& info = record.info1.info2;
    ASSERT_EQ(info.Tasks.size(), 2u);
    EXPECT_EQ(info.Tasks[0].Id, 4);
    EXPECT_EQ(info.Tasks[0].activeTaskGunLevel, 100);
    EXPECT_EQ(info.Tasks[0].hasReward, 1);
    // The second task spells its key "Id", which is not recognised, so its 5 is lost and the
    // default 0 remains. The enclosing info, by contrast, does use "Id".
    EXPECT_EQ(info.Tasks[1].Id, 0);
    EXPECT_EQ(info.endTime - info.startTime, 10);
    EXPECT_EQ(info.buyYubiLeftTimes, 3);
    // Takes away one level of nesting at a time; an innermost info with nothing in it is refused
    // too.
    for (const std::string_view without : {R"({})", R"({"info": {}})", R"({"info": {"info": {}}})"})
        EXPECT_THROW(ReadResult<MsgChristmasEggActInfo>(without), Error) << without;
}

TEST(ChristmasEggRecords, TheLoginGiftIsReadFromItsNameEvenWhenRefused) {
    const auto gift = [](std::string_view name, int code = 0) {
        return ReadResult<MsgChristmasLoginReward>(
            fmt::format(R"({{"code": {}, "actId": 1, "reward": [{{"name": "{}", "count": 2}}]}})", code, name));
    };
    EXPECT_THAT(gift("item:13088").rewards, ElementsAre(Pair(3088, 2)));
    // A third part after the item number is ignored, and the amount still comes from count.
    EXPECT_THAT(gift("item:13088:15").rewards, ElementsAre(Pair(3088, 2)));
    const auto refused = gift("item:13101", 1);
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.rewards, ElementsAre(Pair(3101, 2)));
    // This reply understands item names alone: a currency name throws, and so does an empty reward
    // list, which an opened egg accepts.
    EXPECT_THROW(gift("user:chip"), Error);
    EXPECT_THROW(ReadResult<MsgChristmasLoginReward>(R"({"code": 1, "reward": []})"), Error);
}

TEST(ChristmasEggRecords, AnEmptyRankingStillReadsThePlayersOwnPlace) {
    const auto record =
        ReadResult<MsgChristmasScoreRank>(R"({"rankInfo": {"mineRank": {"score": 40, "rank": 0}, "rankInfo": []}})");
    EXPECT_THAT(record.rankInfo.ranks, IsEmpty());
    EXPECT_EQ(record.rankInfo.myRank.score, 40);
    const auto ranked = ReadResult<MsgChristmasScoreRank>(R"({"rankInfo": {"mineRank": {}, "rankInfo": [
        {"userName": "a", "userIcon": "h.png", "vip_level": 3, "uid": 9, "score": 70}]}})");
    ASSERT_EQ(ranked.rankInfo.ranks.size(), 1u);
    EXPECT_EQ(ranked.rankInfo.ranks[0].userIcon, "h.png");
    EXPECT_EQ(ranked.rankInfo.ranks[0].vip_level, 3);
    // The player's own place is required even when the ranking has no rows.
    EXPECT_THROW(ReadResult<MsgChristmasScoreRank>(R"({"rankInfo": {"rankInfo": []}})"), Error);
}

}  // namespace
}  // namespace reef
