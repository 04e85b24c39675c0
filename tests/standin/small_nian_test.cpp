/*
 * Follows the visits of the fish group smallnian_1602, from its coming to its end. One test
 * releases it by hand, with catches first forced and then forbidden, to see both end codes. The
 * others turn the schedule on, run the clock and search the first table's sea for the group by its
 * track name, comparing what they find with the news sent to the clients.
 */
#include <set>

#include <gmock/gmock.h>

#include "standin/table/table.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

class StandInSmallNian : public StandInTest {
protected:
    // With robots and schedule off, the visits are those that a test releases; a test that needs
    // the schedule sets the rules again.
    StandInSmallNian() { SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=always"); }

    TestClient& client = Join();
};

TEST_F(StandInSmallNian, ItsVisitEndsCaughtOrGoneAndEachTableIsToldOnce) {
    client.Sit();
    const int cub = Release("smallnian_1602");
    Run(1);
    client.Fire(1);
    client.Hit(1, cub);
    Run(1);
    const Json caught = client.TakeOne("smallNian_smallNianEnd");
    EXPECT_EQ(caught.Int("code"), 0);
    EXPECT_EQ(caught.Int("gameId"), 28);
    EXPECT_FALSE(client.Take("catch_boss").empty()) << "it is caught as a boss";

    // The first end was taken above, so the single end counted after 75 seconds belongs to this
    // second visit, which no hit can cut short.
    SetRules("standin.catches=never");
    Release("smallnian_1602");
    Run(75);
    const std::vector<Json> ends = client.Take("smallNian_smallNianEnd");
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_EQ(ends[0].Int("code"), 1) << "swum away";
}

TEST_F(StandInSmallNian, TheHouseReadsOfTheRoomThatItRushesInto) {
    SetRules("standin.schedule=all\nstandin.catches=never");
    // This client takes no seat, so the news it gets is sent beyond the table.
    TestClient& lobby = Join();
    Change(client.userId, R"({"weapon": 2136, "gold": 500000, "level": 100})");
    client.Sit(28002);
    // The first visit is due at 600 seconds, which leaves five for it to appear.
    Run(605);
    const Json news = lobby.TakeOne("led_smallNianComing");
    EXPECT_EQ(news.At("params").String("name"), "镇海幼兽");
    EXPECT_EQ(news.At("params").String("roomName"), "冰寒禁域");
    std::vector<std::string> keys = client.TakeKeys();
    EXPECT_THAT(keys, testing::Contains("led_smallNianComing"));
    bool cubCame = false;
    server->With([&](Backend& backend) {
        for (const Group& group : backend.State<Tables>().front().sea.Groups())
            cubCame = cubCame || group.track->name == "smallnian_1602";
    });
    EXPECT_TRUE(cubCame);
}

TEST_F(StandInSmallNian, ItComesEveryQuarterHourInItsTurnAmongTheTablesOtherVisitors) {
    // The world boss, the ice dragon, the golden pig and the waves' bosses want this table's stage too.
    SetRules("standin.schedule=all\nstandin.catches=never");
    Change(client.userId, R"({"weapon": 2136, "gold": 500000000, "level": 100})");
    client.Sit(28002);
    // Its turn comes after the visitor on the stage and at most one of each other kind that asked before it.
    constexpr int kFirst = 600, kBetween = 900, kLongestWait = 390, kVisits = 6;
    // A group stays in the sea for many seconds, so its first fish's id is kept to count it once.
    std::set<int> cubs;
    std::vector<int> came;  // the second at which each swam in
    // The loop ends where the last visit's window does: 600 + 5 * 900 + 390 = 5490 seconds.
    for (int second = 1; second <= kFirst + (kVisits - 1) * kBetween + kLongestWait; ++second) {
        Run(1);
        const size_t before = came.size();
        server->With([&](Backend& backend) {
            for (const Group& group : backend.State<Tables>().front().sea.Groups()) {
                if (group.track->name == "smallnian_1602" && cubs.insert(group.firstId).second) came.push_back(second);
            }
        });
        // Take empties the queue each second, so news sent a second early or late fails here.
        ASSERT_EQ(client.Take("led_smallNianComing").size(), came.size() - before)
            << "the house reads of it as it comes, not before, at " << second << " s";
    }
    ASSERT_THAT(came, testing::SizeIs(kVisits));
    for (int visit = 0; visit < kVisits; ++visit) {
        // Visit 2, for example, is due at 2400 and may come until 2790. The wait is shorter than
        // the interval, so no two windows overlap.
        const int due = kFirst + visit * kBetween;
        EXPECT_THAT(came[static_cast<size_t>(visit)], testing::AllOf(testing::Ge(due), testing::Le(due + kLongestWait)))
            << "visit " << visit;
    }
}

}  // namespace
}  // namespace reef::standin
