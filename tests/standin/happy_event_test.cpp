/*
 * Plays a week-long event in which catches earn bonus points, which then buy draws, goods and
 * stakes in a shared round, while gold buys scratch cards. The first happy_tycoon request starts
 * the event for a player, and before it the other requests are refused. The state lives in the
 * player's notes under happy_event, where the tests read the bonus and also write it to skip the
 * earning. The round is shared by the players, so its test needs two clients and an exact order of
 * stakes.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

class StandInHappyEvent : public StandInTest {
protected:
    StandInHappyEvent() { SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=always"); }

    static Json Ask(TestClient& client, std::string_view action, Json params = Json::Object()) {
        client.Ask("game", action, std::move(params));
        return client.TakeOne(fmt::format("game_{}", action));
    }

    /// A player whose first look has started the event, with that many bonus points.
    TestClient& Started(int bonus) {
        TestClient& client = Join();
        EXPECT_EQ(Ask(client, "happy_tycoon").Int("code"), 0);
        // The start is read back and written again beside the new bonus, so that the changed note
        // still holds a running event.
        const int64_t start = PlayerOf(client.userId).notes.At("happy_event").Long("start");
        Change(client.userId,
               fmt::format(R"({{"notes": {{"happy_event": {{"start": {}, "bonus": {}}}}}}})", start, bonus));
        return client;
    }

    // Reads the stored points rather than a reply, so the two can be checked against each other.
    int64_t Bonus(const TestClient& client) { return PlayerOf(client.userId).notes.At("happy_event").Long("bonus"); }
};

TEST_F(StandInHappyEvent, TheFirstLookStartsTheWeekAndCatchesAddScoreAndBonus) {
    TestClient& client = Join();
    EXPECT_EQ(Ask(client, "happy_random_reward").Int("code"), 1) << "not started before the first look";
    const Json tycoon = Ask(client, "happy_tycoon");
    const Json info = tycoon.At("info");
    EXPECT_EQ(info.Long("end_time") - info.Long("start_time") > 6 * 86'400, true);
    EXPECT_EQ(info.At("random_reward").Int("cost"), 100);
    EXPECT_EQ(info.At("scratch_off").Int("remain"), 3);
    ASSERT_EQ(info.At("huanqu_list").Size(), 3u);
    EXPECT_EQ(info.At("huanqu_list").Elements()[0].String("name"), "item:13101");

    client.Sit();
    const int fish = Release("tide_1");
    client.Fire(1);
    client.Hit(1, fish);
    Run(2);
    const Json score = Ask(client, "happy_score");
    EXPECT_EQ(score.At("catch").Int("fish"), 1);
    EXPECT_EQ(Bonus(client), 1);
}

TEST_F(StandInHappyEvent, BonusBuysDrawsAndGoodsAndGoldBuysScratchOffsUpToTheirLimits) {
    TestClient& client = Started(2'000);
    const Player before = PlayerOf(client.userId);
    const Json draw = Ask(client, "happy_random_reward");
    ASSERT_EQ(draw.Int("code"), 0);
    EXPECT_EQ(draw.Int("mine_bonus"), 1'900);
    const Player drawn = PlayerOf(client.userId);
    // The draw may pay any of several rewards, so the item to count follows from the name in the
    // reply. A name that is neither chips nor diamonds is taken as item 3101.
    const int item = draw.String("name") == "user:chip"      ? kGold
                     : draw.String("name") == "user:diamond" ? kDiamonds
                                                             : 3101;
    EXPECT_EQ(drawn.Count(item) - before.Count(item), draw.Int("count")) << "the reward named is the reward paid";

    for (int i = 0; i < 3; ++i) {
        // Both balances are read anew for each card, because every card costs 10'000 gold and adds
        // a bonus that only its own reply tells.
        const int64_t gold = PlayerOf(client.userId).Count(kGold), bonus = Bonus(client);
        const Json card = Ask(client, "happy_scratch_off");
        ASSERT_EQ(card.Int("code"), 0);
        // The day allows three cards, so the replies say 2, 1 and 0 remaining.
        EXPECT_EQ(card.Int("remain"), 2 - i);
        EXPECT_EQ(PlayerOf(client.userId).Count(kGold), gold - 10'000);
        EXPECT_EQ(Bonus(client), bonus + card.Int("bonus"));
    }
    const Player scratched = PlayerOf(client.userId);
    EXPECT_EQ(Ask(client, "happy_scratch_off").Int("code"), 4) << "a fourth card the same day";
    EXPECT_EQ(PlayerOf(client.userId).Describe(), scratched.Describe());

    // The index counts from 0 into huanqu_list, so 2 is its third and last entry. Its stock is 2:
    // one is left after this purchase, none after the next, and the third attempt gets code 5.
    const Json bought = Ask(client, "happy_exchange", Json::Object({{"index", 2}}));
    ASSERT_EQ(bought.Int("code"), 0);
    EXPECT_EQ(bought.At("info").At("huanqu_list").Elements()[2].Int("stock"), 1);
    EXPECT_EQ(Ask(client, "happy_exchange", Json::Object({{"index", 2}})).Int("code"), 0);
    EXPECT_EQ(PlayerOf(client.userId).Count(3106) - scratched.Count(3106), 2);
    const Player sold = PlayerOf(client.userId);
    EXPECT_EQ(Ask(client, "happy_exchange", Json::Object({{"index", 2}})).Int("code"), 5) << "sold out";
    // The list has three entries, so index 7 names nothing and gets a code of its own.
    EXPECT_EQ(Ask(client, "happy_exchange", Json::Object({{"index", 7}})).Int("code"), 6);
    EXPECT_EQ(PlayerOf(client.userId).Describe(), sold.Describe());
}

TEST_F(StandInHappyEvent, TheStakeThatFillsTheRoundDrawsItsWinnerWhoIsPaid) {
    TestClient& first = Started(2'000);
    TestClient& second = Started(400);
    // A stake costs 100 points and a round is full at 1'000. Five stakes here and four from the
    // second player make 900, which leaves room for exactly one more.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Ask(first, "happy_aleatory").Int("code"), 0);
    // The first player still has 1'500 points, so it is the limit of stakes that refuses and not
    // the bonus.
    EXPECT_EQ(Ask(first, "happy_aleatory").Int("code"), 7) << "five stakes a round at most";
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Ask(second, "happy_aleatory").Int("code"), 0);
    const Json put = Ask(second, "happy_aleatory");
    EXPECT_EQ(std::tuple(put.Int("use"), put.Int("cathectic"), put.Int("allCathectic"), put.Int("remain")),
              std::tuple(100, 400, 900, 100));
    EXPECT_EQ(Ask(second, "happy_aleatory").Int("code"), 2) << "no bonus left";
    EXPECT_EQ(Bonus(second), 0);

    // Either player may win, so the diamonds of both are added up; the sum grows by 100 whoever is
    // drawn.
    const int64_t diamonds = PlayerOf(first.userId).Count(kDiamonds) + PlayerOf(second.userId).Count(kDiamonds);
    const Json last = Ask(first, "happy_aleatory");
    EXPECT_EQ(std::tuple(last.Int("code"), last.Int("remain")), std::tuple(7, 100)) << "still five stakes";
    // Gives the second player the price of one stake, which is their fifth and the round's tenth.
    // The note is written with a start again, here copied from the first player.
    Change(second.userId, fmt::format(R"({{"notes": {{"happy_event": {{"start": {}, "bonus": 100}}}}}})",
                                      PlayerOf(first.userId).notes.At("happy_event").Long("start")));
    const Json filled = Ask(second, "happy_aleatory");
    // The remaining 1'000 is the whole of the new round, since the tenth stake closed the old one.
    EXPECT_EQ(std::tuple(filled.Int("code"), filled.Int("remain")), std::tuple(0, 1'000)) << "the next round is open";
    EXPECT_EQ(PlayerOf(first.userId).Count(kDiamonds) + PlayerOf(second.userId).Count(kDiamonds), diamonds + 100);

    const Json pool = Ask(first, "happy_aleatory_contract");
    EXPECT_EQ(std::tuple(pool.Int("actState"), pool.Int("curRound"), pool.Int("allCathectic")), std::tuple(1, 2, 0));
    ASSERT_EQ(pool.At("record").Size(), 1u);
    const Json round = pool.At("record").Elements()[0];
    EXPECT_EQ(round.Int("curRound"), 1);
    EXPECT_THAT(round.String("userWinName"), testing::AnyOf(PlayerOf(first.userId).name, PlayerOf(second.userId).name));
    // With five stakes each, this count is the same for either winner and the check does not
    // depend on the draw.
    EXPECT_EQ(std::tuple(round.Int("winerJoinTimes"), round.Int("state")), std::tuple(5, 1)) << "each staked five";
    // The same player was refused with 7 a moment ago, so the limit counts per round and not per
    // event.
    EXPECT_EQ(Ask(first, "happy_aleatory").Int("code"), 0) << "a new round, new stakes";
}

TEST_F(StandInHappyEvent, NothingIsPaidWithoutTheMoneyOrAfterTheWeekAndTheStateSurvivesARestart) {
    TestClient& client = Started(50);
    // Half of what is needed in both currencies: 50 points against a draw at 100, and 5'000 gold
    // against a card at 10'000. Code 2 stands for missing points and 3 for missing gold.
    Change(client.userId, R"({"gold": 5000})");
    const Player poor = PlayerOf(client.userId);
    EXPECT_EQ(Ask(client, "happy_random_reward").Int("code"), 2);
    EXPECT_EQ(Ask(client, "happy_exchange", Json::Object({{"index", 0}})).Int("code"), 2);
    EXPECT_EQ(Ask(client, "happy_scratch_off").Int("code"), 3);
    EXPECT_EQ(PlayerOf(client.userId).Describe(), poor.Describe());

    const int userId = client.userId;
    Change(userId, R"({"gold": 50000})");
    // One card is bought before the restart, so that both the changed bonus and the used card must
    // be found again after it.
    ASSERT_EQ(Ask(client, "happy_scratch_off").Int("code"), 0);
    const int64_t bonus = Bonus(client);
    Kill();
    TestClient& back = clients.emplace_back(*server, LogInGuest("test-device-1"));
    // The same request that starts the event is sent again, and it must show the running one
    // rather than begin anew.
    const Json info = Ask(back, "happy_tycoon").At("info");
    EXPECT_EQ(info.Long("mine_bonus"), bonus) << "kept across the restart";
    EXPECT_EQ(info.At("scratch_off").Int("remain"), 2);

    Clock::Advance(8 * 86'400);
    TestClient& late = clients.emplace_back(*server, LogInGuest("test-device-1"));
    const Player ended = PlayerOf(userId);
    EXPECT_EQ(Ask(late, "happy_tycoon").Int("code"), 1);
    EXPECT_EQ(Ask(late, "happy_scratch_off").Int("code"), 1);
    EXPECT_EQ(Ask(late, "happy_random_reward").Int("code"), 1);
    EXPECT_EQ(Ask(late, "happy_aleatory").Int("code"), 1);
    EXPECT_EQ(PlayerOf(userId).goods, ended.goods);
    // The points are kept after the event ends, though nothing can be bought with them.
    EXPECT_EQ(Bonus(late), bonus);
}

}  // namespace
}  // namespace reef::standin
