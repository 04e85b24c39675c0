/*
 * Exercises the golden pig and the prize pools behind it. Shots in a room raise that room's pool,
 * and a catch spins three symbols whose reward is kept in a box instead of being paid at once. The
 * tests compare pool values before and after a shot, match the kill notice with the stored player,
 * and restart the server to see that the pools persist.
 */
#include "standin/table/golden_pig.h"

#include <gmock/gmock.h>

#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

class StandInGoldenPig : public StandInTest {
protected:
    StandInGoldenPig() { SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=always"); }

    TestClient& client = Join();
};

TEST_F(StandInGoldenPig, ItsSlotPaysLikeACatchOfItsWorth) {
    // Worked out from the catalogue without playing: the slot's mean return may stray from an
    // ordinary catch's worth by at most 2 percent.
    server->With([](Backend& backend) { EXPECT_NEAR(GoldenPigSlotReturn(backend.catalogue), 1, 0.02); });
}

TEST_F(StandInGoldenPig, ShotsFeedTheRoomsPoolAndACatchSpinsThreeSymbolsIntoABox) {
    Change(client.userId, R"({"weapon": 2136, "gold": 500000, "level": 100})");
    client.Sit(28002);
    const Json info = client.TakeOne("goldenPigInfo");
    EXPECT_EQ(info.Int("goldenPigState"), 0);
    // Pools are sent as strings, one for each room kind; the first is the one that shots in room
    // 28002 feed.
    const int64_t pool = std::stoll(info.At("goldenPigLotteryPool").At(size_t{0}).AsString());

    const int pig = Release("golden_pig");
    Run(2);
    client.Fire(1, 2136);
    Run(6);
    const std::vector<Json> pools = client.Take("game_co_lottery_pool");
    ASSERT_FALSE(pools.empty());
    int64_t multiple = 0;
    server->With([&](Backend& backend) { multiple = backend.catalogue.Multiple(2136); });
    // One shot adds a hundredth of the cannon's multiple, in whole numbers: 1000 would add 10, and
    // 250 would add 2. The last notice is used because several may have come.
    EXPECT_EQ(std::stoll(pools.back().At("lotteryPool").At(size_t{0}).AsString()), pool + multiple / 100);

    // Read after the shot is paid for and before the hit, so any difference later could come only
    // from the kill.
    const int64_t gold = PlayerOf(client.userId).Count(101);
    client.Hit(1, pig);
    const Json kill = client.TakeOne("game_golden_pig_kill_reward");
    EXPECT_EQ(kill.Int("code"), 0);
    const Json symbols = kill.At("lotteryList"), scores = kill.At("lotteryScore");
    ASSERT_EQ(symbols.Size(), 3U);
    int64_t sum = 0;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_THAT(symbols.At(i).AsInt(), testing::AllOf(testing::Ge(1), testing::Le(6)));
        sum += scores.At(i).AsLong();
    }
    const bool tripled =
        symbols.At(size_t{0}) == symbols.At(size_t{1}) && symbols.At(size_t{1}) == symbols.At(size_t{2});
    // The sum rule is checked only without three of a kind. Scores of 2, 3 and 5 with a
    // scoreDouble of 4 would have to pay 40.
    if (!tripled) {
        EXPECT_EQ(kill.Long("rewardChip"), sum * kill.Int("scoreDouble"));
    }
    const Player player = PlayerOf(client.userId);
    EXPECT_EQ(player.Count(101), gold) << "the kill waits in its box";
    ASSERT_EQ(player.boxes.size(), 1U);
    EXPECT_EQ(player.boxes.begin()->second.at(101), kill.Long("rewardChip"));
}

TEST_F(StandInGoldenPig, ThePoolsOutliveARestart) {
    Change(client.userId, R"({"weapon": 2136, "gold": 500000, "level": 100})");
    const auto pools = [](TestClient& asking) {
        asking.Ask("game", "get_golden_pig_lottery_record");
        return asking.TakeOne("game_get_golden_pig_lottery_record").At("lotteryPool");
    };
    const Json seeded = pools(client);
    client.Sit(28002);
    client.Fire(1, 2136);
    Run(1);
    const Json fed = pools(client);
    // Had the shot not moved the pools, freshly seeded ones would match after the restart and the
    // test would prove nothing.
    ASSERT_NE(fed, seeded);
    Kill();
    // A new player asks, which shows that the pools belong to the server and not to the one who
    // fed them.
    EXPECT_EQ(pools(Join()), fed);
}

TEST_F(StandInGoldenPig, TheRecordListsThePools) {
    client.Ask("game", "get_golden_pig_lottery_record");
    const Json record = client.TakeOne("game_get_golden_pig_lottery_record");
    EXPECT_EQ(record.At("lotteryPool").Size(), 3U);
    EXPECT_EQ(record.At("recordList").Size(), 0U);
}

}  // namespace
}  // namespace reef::standin
