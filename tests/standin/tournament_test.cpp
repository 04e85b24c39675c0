#include <gmock/gmock.h>

#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr int kLock = 3101;
constexpr int kRoom = 28002;
// The tournaments run five seconds after the setting is first seen: ten seconds of count-down, then three minutes.
constexpr double kToCountDown = 5, kCountDown = 10, kMatch = 180;

class StandInTournament : public StandInTest {
protected:
    StandInTournament() {
        SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=always\nstandin.tournament=5");
        Run(0.05);
        Change(client.userId, R"({"weapon": 2134, "gold": 500000, "level": 100})");
    }

    TestClient& client = Join();

    /// Catches a clownfish, which is worth 3, and returns what the table was told of scores.
    std::vector<Json> CatchAClownfish(TestClient& who) {
        const int fish = Release("tide_1");
        who.Fire(1, 2134);
        who.Hit(1, fish);
        return who.Take("cmTbMatch_score");
    }

    Json Entry() { return PlayerOf(client.userId).notes.Get("tournament"); }
};

TEST_F(StandInTournament, TheLobbyHearsTheRoomsAndTheirHours) {
    client.Ask("game", "cmtb_match_info");
    const Json info = client.TakeOne("cmtb_match_info");
    EXPECT_TRUE(info.Bool("isRtMatchOpen"));
    ASSERT_EQ(info.At("info").Size(), 2U);
    const Json first = info.At("info").At(size_t{0});
    EXPECT_EQ(first.Int("rid"), kRoom);
    EXPECT_EQ(first.Long("end") - first.Long("start"), 2 * 3600);

    client.Sit(28001);
    EXPECT_THAT(client.Take("cmtbMatch_info"), testing::IsEmpty()) << "a room without a tournament";

    SetRules("standin.tournament=off");
    client.Ask("game", "cmtb_match_info");
    const Json off = client.TakeOne("cmtb_match_info");
    EXPECT_FALSE(off.Bool("isRtMatchOpen"));
    EXPECT_EQ(off.At("info").Size(), 0U);
    client.Sit(kRoom);
    EXPECT_THAT(client.Take("cmtbMatch_info"), testing::IsEmpty());
}

TEST_F(StandInTournament, CatchesScoreTheirWorthAndTheEndPaysThePlaceOnce) {
    client.Sit(kRoom);
    const Json waiting = client.TakeOne("cmtbMatch_info");
    EXPECT_EQ(waiting.Int("state"), -1);
    EXPECT_NEAR(waiting.Int("timerLeft"), kToCountDown + kCountDown, 1);

    Run(kToCountDown + 1);
    const Json countDown = client.TakeOne("cmTbMatch_countDownStart");
    EXPECT_EQ(countDown.Int("matchConfId"), 1);
    EXPECT_NEAR(countDown.Int("seconds"), kCountDown, 1);
    EXPECT_THAT(CatchAClownfish(client), testing::IsEmpty()) << "a catch before the start scores nothing";
    EXPECT_TRUE(Entry().IsNull());

    Run(kCountDown);
    const Json start = client.TakeOne("cmTbMatch_start");
    EXPECT_NEAR(start.Int("timeLong"), kMatch, 1);
    const Json score = CatchAClownfish(client).at(0);
    EXPECT_EQ(score.Int("score"), 3);
    EXPECT_EQ(score.Int("rank"), 1);
    EXPECT_EQ(score.Int("userId"), client.userId);
    const Json ranks = client.TakeOne("cmTbMatch_rank");
    EXPECT_EQ(ranks.Int("len"), 1);
    EXPECT_EQ(ranks.Int("loc"), 1);
    EXPECT_EQ(ranks.At("ranks").At(size_t{0}).Dump(), fmt::format("[{},1,3]", client.seat));
    EXPECT_EQ(Entry().String("match"), start.String("matchId"));

    const int64_t gold = PlayerOf(client.userId).Count(kGold), locks = PlayerOf(client.userId).Count(kLock);
    Run(kMatch);
    EXPECT_THAT(client.Take("cmTbMatch_countDownEnd"), testing::SizeIs(1));
    const Json end = client.TakeOne("cmTbMatch_end");
    EXPECT_EQ(end.Int("score"), 3);
    EXPECT_EQ(end.Int("tableRank"), 1);
    EXPECT_EQ(end.Int("rank"), 1);
    EXPECT_FALSE(end.String("nextTime").empty());
    ASSERT_EQ(end.At("rankList").Size(), 1U);
    EXPECT_EQ(end.At("rankList").At(size_t{0}).At(size_t{3}).As<int>(), client.userId);
    const Json reward = client.TakeOne("cmTbMatch_reward");
    EXPECT_EQ(reward.Int("code"), 0);
    EXPECT_EQ(reward.At("rw").Dump(), R"({"chip":30000,"dmd":10,"item:13101":1})");
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), gold + 30000);
    EXPECT_EQ(PlayerOf(client.userId).Count(kLock), locks + 1);
    EXPECT_EQ(Entry().String("paid"), start.String("matchId"));

    // Back after a restart, between matches: nothing is paid again.
    const int userId = client.userId;
    Kill();
    TestClient& again = clients.emplace_back(*server, LogInGuest("test-device-1"));
    again.Sit(kRoom);
    EXPECT_EQ(again.TakeOne("cmtbMatch_info").Int("state"), 2);
    Run(5);
    EXPECT_THAT(again.Take("cmTbMatch_reward"), testing::IsEmpty());
    EXPECT_EQ(PlayerOf(userId).Count(kGold), gold + 30000);
}

TEST_F(StandInTournament, ARestartInTheMiddleKeepsTheScoreAndPaysAtTheEnd) {
    const int userId = client.userId;
    client.Sit(kRoom);
    Run(kToCountDown + kCountDown + 1);
    CatchAClownfish(client);
    Kill();

    TestClient& again = clients.emplace_back(*server, LogInGuest("test-device-1"));
    again.Sit(kRoom);
    const Json info = again.TakeOne("cmtbMatch_info");
    EXPECT_EQ(info.Int("state"), 1);
    EXPECT_NEAR(info.Int("timerLeft"), kMatch - 1, 2);
    ASSERT_EQ(info.At("tableRkList").Size(), 1U);
    EXPECT_EQ(info.At("tableRkList").At(size_t{0}).Int("sc"), 3);
    EXPECT_EQ(CatchAClownfish(again).at(0).Int("score"), 6);

    const int64_t gold = PlayerOf(userId).Count(kGold);
    Run(kMatch);
    EXPECT_EQ(again.TakeOne("cmTbMatch_end").Int("score"), 6);
    EXPECT_THAT(again.Take("cmTbMatch_reward"), testing::SizeIs(1));
    EXPECT_EQ(PlayerOf(userId).Count(kGold), gold + 30000);
}

}  // namespace
}  // namespace reef::standin
