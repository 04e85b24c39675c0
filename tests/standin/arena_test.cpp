/*
 * Follows an arena match from entry to result, then the prizes and the standing that outlast it.
 * Enter and Refusal send the same request and expect opposite answers, a table snapshot or a
 * reason. The match under way lives in the player's "arenaMatch" note, which tests rewrite to
 * stand one or two bullets from the end instead of firing thousands. After the last shot the table
 * must run for a while before the result is told.
 */
#include "standin/table/arena.h"

#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBullets = 2000, kFee = 20;
// Seconds to run after the last shot before a result is expected; the tests add half a second to
// be past the limit.
constexpr double kLastLanding = 3;

// Without catches a score stays what a test wrote into the notes, so the result can be foretold.
class StandInArena : public StandInTest {
protected:
    StandInArena() { SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=never"); }

    // A player who meets the entry conditions, with diamonds for two fees. `more` is pasted before
    // the closing brace, so it must begin with a comma.
    TestClient& Qualified(std::string_view more = "") {
        TestClient& client = Join();
        Change(client.userId, fmt::format(R"({{"weapon": 2121, "gold": 300000, "diamonds": 50{}}})", more));
        return client;
    }

    /// The snapshot of an accepted entry; nothing else answers it.
    static Json Enter(TestClient& client) {
        client.Ask("game", "match_enter", Json::Object({{"roomId", Arena::kRoom}, {"type", "0"}}));
        EXPECT_THAT(client.Take("match_enter"), IsEmpty());
        const Json snapshot = client.TakeOne("table_info");
        // This entry does not go through Sit, so the seat and table are noted on the client here;
        // leaving the table later needs the seat.
        client.seat = snapshot.Int("seatId");
        client.tableId = snapshot.Long("tableId");
        return snapshot;
    }

    // The counterpart of Enter: no snapshot may come, and the reason is read from the reply that
    // an accepted entry never gets.
    static int Refusal(TestClient& client) {
        client.Ask("game", "match_enter", Json::Object({{"roomId", Arena::kRoom}, {"type", "0"}}));
        EXPECT_THAT(client.Take("table_info"), IsEmpty());
        return client.TakeOne("match_enter").Int("reason");
    }

    // Gives an empty Json if the player is not among those seated.
    static Json Own(const Json& snapshot, const TestClient& client) {
        for (const Json& seat : snapshot.At("players").Elements())
            if (seat.Int("uid") == client.userId) return seat;
        return {};
    }

    Json Notes(const TestClient& client) { return PlayerOf(client.userId).notes; }
};

TEST_F(StandInArena, TheDaysFirstMatchIsFreeAndTheNextCostsItsFeeOnEntry) {
    TestClient& client = Qualified();
    const Json seat = Own(Enter(client), client);
    EXPECT_EQ(seat.Int("leftBullet"), kBullets);
    EXPECT_EQ(seat.Int("score"), 0);
    EXPECT_THAT(seat.At("dailyTask").AsList<int>(), ElementsAre(600, 1500));
    EXPECT_EQ(PlayerOf(client.userId).Count(kDiamonds), 50);

    // Left and entered again, a match under way goes on with what it had, for nothing.
    client.Ask("table_call", "leave", Json::Object({{"seatId", client.seat}}));
    // State 2 means that a match is under way and can be resumed; state 1, after the result, that
    // a new one can be begun for the fee.
    client.Ask("room", "match_info", Json::Object({{"roomId", Arena::kRoom}}));
    EXPECT_EQ(client.TakeOne("match_info").Int("state"), 2);
    Enter(client);
    EXPECT_EQ(PlayerOf(client.userId).Count(kDiamonds), 50);

    // One bullet left, so that a single shot ends the match with the 40 points written here.
    Change(client.userId, R"({"notes": {"arenaMatch": {"bullets": 1, "score": 40, "goals": []}}})");
    client.Fire(1, 2121);
    Run(kLastLanding + 0.5);
    EXPECT_EQ(client.TakeOne("match_result").Int("totalScore"), 40);
    client.Ask("room", "match_info", Json::Object({{"roomId", Arena::kRoom}}));
    const Json info = client.TakeOne("match_info");
    EXPECT_EQ(info.Int("state"), 1);
    EXPECT_EQ(info.Int("fee"), kFee);
    // The free match is used up, so this entry takes 20 of the 50 diamonds.
    Enter(client);
    EXPECT_EQ(PlayerOf(client.userId).Count(kDiamonds), 50 - kFee);
}

TEST_F(StandInArena, AnEntryIsRefusedWithItsReasonAndChargesNothing) {
    struct Case {
        std::string_view player;
        int reason;
    };
    // Each row spoils one condition of a qualified player. The last also needs a match already
    // played today, since 19 diamonds are too few for the fee of 20 but the first match would be
    // free.
    const Case cases[] = {
        {R"({"weapon": 2120})", 7},
        {R"({"gold": 99999})", 8},
        {R"({"diamonds": 19, "notes": {"arenaDays": [{"day": "%s", "best": 10, "matches": 1}]}})", 4},
    };
    for (const Case& c : cases) {
        TestClient& client = Qualified();
        std::string change(c.player);
        // Only the last row has the mark; today's name is not known until the test runs.
        if (const size_t at = change.find("%s"); at != std::string::npos) change.replace(at, 2, Arena::Today());
        Change(client.userId, change);
        // A copy from before the attempt, so that any charge shows as a difference in goods.
        const Player before = PlayerOf(client.userId);
        EXPECT_EQ(Refusal(client), c.reason) << c.player;
        EXPECT_EQ(PlayerOf(client.userId).goods, before.goods) << c.player;
        EXPECT_FALSE(PlayerOf(client.userId).notes.Has("arenaMatch")) << c.player;
    }
    TestClient& client = Qualified();
    client.Ask("game", "quick_start", Json::Object({{"roomId", Arena::kRoom}}));
    EXPECT_NE(client.TakeOne("quick_start").Int("reason"), 0) << "the match has its own entry";
}

TEST_F(StandInArena, BulletsCostNoGoldAndTheLastEndsTheMatchAndFreesTheSeat) {
    TestClient& client = Qualified();
    Enter(client);
    const int64_t gold = PlayerOf(client.userId).Count(kGold);
    // Two bullets for three shots: the third has nothing left to fire and must not cost gold
    // instead.
    Change(client.userId, R"({"notes": {"arenaMatch": {"bullets": 2, "score": 0, "goals": [600, 1500]}}})");
    client.Fire(1, 2121);
    client.Fire(2, 2121);
    client.Fire(3, 2121);
    client.Sync();
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), gold);
    EXPECT_THAT(client.Take("match_result"), IsEmpty()) << "the last bullet may still land";
    Run(kLastLanding + 0.5);
    const Json result = client.TakeOne("match_result");
    EXPECT_EQ(result.Int("reason"), 0);
    EXPECT_EQ(result.Int("rank"), 0) << "a match without a catch ranks nowhere";
    EXPECT_FALSE(Notes(client).Has("arenaMatch"));
    client.Fire(4, 2121);
    client.Sync();
    // Starting in another room without leaving first works only if the match gave up its seat; the
    // single player listed is the client itself.
    client.Ask("game", "quick_start", Json::Object({{"roomId", 28001}}));
    EXPECT_EQ(client.TakeOne("table_info").At("players").Size(), 1u) << "the match's table was left";
}

TEST_F(StandInArena, APastDaysPrizeIsClaimedOnce) {
    TestClient& client = Qualified();
    const std::string yesterday = Arena::DayBefore(Arena::Today());
    // Writes yesterday's result straight into the notes, since only a day that is over has a prize
    // to list.
    Change(client.userId,
           fmt::format(R"({{"notes": {{"arenaDays": [{{"day": "{}", "best": 2600, "matches": 2}}]}}}})", yesterday));
    client.Ask("game", "match_reward_list", Json::Object({{"roomId", Arena::kRoom}, {"type", "0"}}));
    const Json list = client.TakeOne("match_reward_list");
    ASSERT_EQ(list.At("lst").Size(), 1u);
    const Json prize = list.At("lst").At(size_t{0});
    EXPECT_EQ(prize.String("instId"), yesterday);
    EXPECT_EQ(prize.Int("times"), 2);

    // The claim hands back the day, start time and match count that the list gave.
    const Json claim = Json::Object(
        {{"roomId", Arena::kRoom}, {"type", "0"}, {"stime", prize.Int("stime")}, {"times", 2}, {"instId", yesterday}});
    const int64_t gold = PlayerOf(client.userId).Count(kGold);
    // Both claims are sent before either answer is read, and the answers are told apart by their
    // order.
    client.Ask("game", "match_reward", claim);
    client.Ask("game", "match_reward", claim);
    const std::vector<Json> answers = client.Take("match_reward");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].Int("reason"), 0);
    EXPECT_NE(answers[1].Int("reason"), 0);
    EXPECT_GT(PlayerOf(client.userId).Count(kGold), gold);
    // The gold gained equals what the first answer names, so the second paid nothing.
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold) - gold, answers[0].At("reward").At(size_t{0}).Long("count"));
}

TEST_F(StandInArena, TheDaysStandingOutlivesARestart) {
    TestClient& rival = Qualified();
    TestClient& client = Qualified();
    const std::string today = Arena::Today();
    const int rivalId = rival.userId;
    // Counts the rows with the rival's id and score, so that 1 means neither lost nor entered
    // twice.
    const auto rivals = [&](Backend& backend) {
        return std::ranges::count_if(Arena::StandingOf(backend, today), [&](const Arena::Standing& standing) {
            return standing.id == rivalId && standing.score == 2600;
        });
    };
    server->With([&](Backend& backend) {
        // Records the score directly, without playing a match.
        Arena::Record(backend, today, *backend.accounts.Load(rivalId), 2600);
        EXPECT_EQ(rivals(backend), 1);
    });
    // Another player's request is enough here; its reply must be in before the kill.
    client.Ask("room", "match_info", Json::Object({{"roomId", Arena::kRoom}, {"type", "0"}}));
    client.TakeOne("match_info");  // said, so saved
    Kill();
    server->With([&](Backend& backend) { EXPECT_EQ(rivals(backend), 1) << "the rival still ranks"; });
}

}  // namespace
}  // namespace reef::standin
