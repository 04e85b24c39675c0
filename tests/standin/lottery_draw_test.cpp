/*
 * Checks the lottery draw end to end: the fish count and the pool are planted in the player's
 * notes, a draw is asked for at the table, and the prize named in the reply is looked up in a
 * table and compared with what the player received.
 */
#include <gmock/gmock.h>

#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr int kGold = 101;

class StandInLottery : public StandInTest {
protected:
    TestClient& client = Join();
};

TEST_F(StandInLottery, ADrawNeedsFiveFishPaysThePoolsGradeAndStartsAgain) {
    Change(client.userId, R"({"notes": {"lotteryFishNum": 4, "lotteryPool": 1500000}})");
    client.Sit(28001);
    // Taken before the second Change, which touches only the notes, so it still serves as the base
    // for the prize at the end.
    const Player before = PlayerOf(client.userId);
    client.Call("lottery_task");
    client.Sync();
    std::vector<Json> replies = client.Take("lottery_task");
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_EQ(replies[0].Int("reason"), 1);
    EXPECT_EQ(PlayerOf(client.userId).notes.Int("lotteryFishNum"), 4) << "a refusal changes nothing";

    Change(client.userId, R"({"notes": {"lotteryFishNum": 5, "lotteryPool": 1500000}})");
    client.Call("lottery_task");
    // Both calls go out before the replies are read, so the second one shows that the first draw
    // has already spent the five fish.
    client.Call("lottery_task");
    client.Sync();
    replies = client.Take("lottery_task");
    ASSERT_EQ(replies.size(), 2U);
    EXPECT_EQ(replies[0].Int("reason"), 0);
    EXPECT_EQ(replies[1].Int("reason"), 1) << "the first draw used the fish up";
    const Json reward = replies[0].Get("reward");
    EXPECT_EQ(reward.Int("level"), 2) << "1,500,000 reaches the third grade, sent from 0";

    // The third grade's prizes, by name: item and number.
    const std::map<std::string, std::pair<int, int64_t>> prizes{{"prize1", {3110, 1}},      {"prize2", {kGold, 200000}},
                                                                {"prize3", {3108, 1}},      {"prize4", {102, 200}},
                                                                {"prize5", {kGold, 80000}}, {"prize6", {kGold, 50000}}};
    // The draw may name any of the six prizes, so the expected item and number come from its name.
    // A name outside the table makes at() throw and the test fail.
    const auto [item, count] = prizes.at(reward.String("prize"));
    const Player player = PlayerOf(client.userId);
    EXPECT_EQ(player.Count(item), before.Count(item) + count);
    // A paid draw empties both the fish count and the pool, whereas the refusal above left the
    // four fish in place.
    EXPECT_EQ(player.notes.Int("lotteryFishNum"), 0);
    EXPECT_EQ(player.notes.Long("lotteryPool"), 0);
}

}  // namespace
}  // namespace reef::standin
