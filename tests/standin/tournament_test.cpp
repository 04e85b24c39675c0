#include <gmock/gmock.h>

#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

// The reward message writes this item as "item:13101", while the player's count is read under
// 3101.
constexpr int kLock = 3101;
// This must be a room that holds a tournament; the first test shows that 28001 has none.
constexpr int kRoom = 28002;
// The tournaments run five seconds after the setting is first seen: ten seconds of count-down, then three minutes.
constexpr double kToCountDown = 5, kCountDown = 10, kMatch = 180;

// Without robots, and with each hit a catch, the scores come from the fish that a test releases
// itself.
class StandInTournament : public StandInTest {
protected:
    // The member below is initialised before this body runs, so the client has joined by the time
    // the rules change. The short Run lets the server see the setting, and the five seconds count
    // from there: count-down at about 5, start at 15, end at 195. The offset of 0.05 is one reason
    // why the tests allow a second's difference.
    StandInTournament() {
        SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=always\nstandin.tournament=5");
        Run(0.05);
        Change(client.userId, R"({"weapon": 2134, "gold": 500000, "level": 100})");
    }

    TestClient& client = Join();

    /// Catches a clownfish, which is worth 3, and returns what the table was told of scores.
    std::vector<Json> CatchAClownfish(TestClient& who) {
        // The hit must name the bullet just fired and the fish just released. A caller that
        // expects a score reads at(0), which throws and so fails the test if none came; before the
        // start the list is simply empty.
        const int fish = Release("tide_1");
        who.Fire(1, 2134);
        who.Hit(1, fish);
        return who.Take("cmTbMatch_score");
    }

    // Null until a catch has scored in a match. After that "match" holds the match's id, and
    // "paid" holds it too once the prize is given.
    Json Entry() { return PlayerOf(client.userId).notes.Get("tournament"); }
};

TEST_F(StandInTournament, TheLobbyHearsTheRoomsAndTheirHours) {
    client.Ask("game", "cmtb_match_info");
    const Json info = client.TakeOne("cmtb_match_info");
    EXPECT_TRUE(info.Bool("isRtMatchOpen"));
    // An assertion that ends the test, as the next lines read the first element.
    ASSERT_EQ(info.At("info").Size(), 2U);
    const Json first = info.At("info").At(size_t{0});
    EXPECT_EQ(first.Int("rid"), kRoom);
    EXPECT_EQ(first.Long("end") - first.Long("start"), 2 * 3600);

    client.Sit(28001);
    EXPECT_THAT(client.Take("cmtbMatch_info"), testing::IsEmpty()) << "a room without a tournament";

    // Switched off, the list is still sent but empty, and even the tournament's own room says
    // nothing on sitting down.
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
    // The time left runs to the start of the match and not to the count-down: 5 + 10 = 15 seconds.
    EXPECT_NEAR(waiting.Int("timerLeft"), kToCountDown + kCountDown, 1);

    Run(kToCountDown + 1);
    const Json countDown = client.TakeOne("cmTbMatch_countDownStart");
    EXPECT_EQ(countDown.Int("matchConfId"), 1);
    EXPECT_NEAR(countDown.Int("seconds"), kCountDown, 1);
    EXPECT_THAT(CatchAClownfish(client), testing::IsEmpty()) << "a catch before the start scores nothing";
    EXPECT_TRUE(Entry().IsNull());

    // From about second 6 to second 16, one second into the match.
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
    // A row is seat, rank and score, here rank 1 with the 3 of one clownfish.
    EXPECT_EQ(ranks.At("ranks").At(size_t{0}).Dump(), fmt::format("[{},1,3]", client.seat));
    EXPECT_EQ(Entry().String("match"), start.String("matchId"));

    // Taken after the last catch, so that the differences below are the prize alone.
    const int64_t gold = PlayerOf(client.userId).Count(kGold), locks = PlayerOf(client.userId).Count(kLock);
    // From about second 16 to second 196, just past the end at 195.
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
    // The player's id was copied above because the old connection ends here. Logging in with the
    // same device name brings back the same player.
    Kill();
    TestClient& again = clients.emplace_back(*server, LogInGuest("test-device-1"));
    again.Sit(kRoom);
    EXPECT_EQ(again.TakeOne("cmtbMatch_info").Int("state"), 2);
    // Time enough for a second payment to show itself, if the "paid" mark had not been kept.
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
    // The match was one second old at the restart, so about 179 of its 180 seconds are left: it
    // goes on and does not begin anew.
    EXPECT_NEAR(info.Int("timerLeft"), kMatch - 1, 2);
    ASSERT_EQ(info.At("tableRkList").Size(), 1U);
    EXPECT_EQ(info.At("tableRkList").At(size_t{0}).Int("sc"), 3);
    // The 3 from before the restart and 3 for this fish.
    EXPECT_EQ(CatchAClownfish(again).at(0).Int("score"), 6);

    const int64_t gold = PlayerOf(userId).Count(kGold);
    Run(kMatch);
    EXPECT_EQ(again.TakeOne("cmTbMatch_end").Int("score"), 6);
    EXPECT_THAT(again.Take("cmTbMatch_reward"), testing::SizeIs(1));
    EXPECT_EQ(PlayerOf(userId).Count(kGold), gold + 30000);
}

TEST_F(StandInTournament, ARobotTakesItsPlaceAtTheTableAndInTheRoomButNoPrize) {
    SetRules("standin.robots=1\nstandin.catches=robots");
    Json players = client.Sit(kRoom).At("players");
    Run(kToCountDown + kCountDown + 1);
    // The robot may be at the table already or come during the run, so those who sat down later
    // are added to the list from the reply.
    for (const Json& sit : client.Take("sit")) players.Push(sit.At("info"));
    int robot = 0, robotId = 0, robotWeapon = 0;
    for (size_t i = 0; i < players.Size(); ++i) {
        const Json player = players.At(i);
        if (player.Int("sid") != client.seat)
            robot = player.Int("sid"), robotId = player.Int("uid"), robotWeapon = player.Int("gLvNow");
    }
    // Zero means that no other seat was found; the shots below need the robot's seat.
    ASSERT_NE(robot, 0);
    // The client reports the robot's shots, so the robot's seat goes with both the shot and the
    // hit. Two clownfish make 2 * 3 = 6.
    for (const int bullet : {1, 2}) {
        const int fish = Release("tide_1");
        client.Fire(bullet, robotWeapon, robot);
        client.Hit(bullet, fish, robot);
    }
    EXPECT_EQ(client.Take("cmTbMatch_score").back().Int("score"), 6);
    // Now the client's own catch succeeds as well: 3 against the robot's 6 puts it second.
    SetRules("standin.catches=always");
    EXPECT_EQ(CatchAClownfish(client).at(0).Int("rank"), 2);

    Run(kMatch);
    const Json end = client.TakeOne("cmTbMatch_end");
    EXPECT_EQ(end.Int("tableRank"), 2);
    EXPECT_EQ(end.Int("rank"), 2) << "the robot leads the room too";
    EXPECT_EQ(end.At("rankList").At(size_t{0}).At(size_t{3}).As<int>(), robotId);
    const std::vector<Json> rewards = client.Take("cmTbMatch_reward");
    ASSERT_EQ(rewards.size(), 1U) << "the robot's place pays nobody";
    // The second place's prize: the robot's first place is not handed down to the next player.
    EXPECT_EQ(rewards[0].At("rw").Dump(), R"({"chip":15000,"dmd":5})");
}

}  // namespace
}  // namespace reef::standin
