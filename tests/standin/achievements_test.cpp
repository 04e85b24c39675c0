#include "standin/table/arena.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ids of the tables' rows.
constexpr int kTenFish = 10101, kHundredFish = 10102, kHundredShots = 10106, kFirstLock = 10110, kFirstRoom = 30101;

class StandInAchievements : public StandInTest {
protected:
    // Without robots or scheduled events the counts come from the test's own clients, and a hit is
    // sure to catch.
    StandInAchievements() { SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=always"); }

    TestClient& Player(std::string_view achievements) {
        TestClient& client = Join();
        Change(client.userId, fmt::format(R"({{"level": 100, "notes": {{"achievements": {}}}}})", achievements));
        return client;
    }

    static std::vector<int64_t> Reached(TestClient& client) {
        std::vector<int64_t> ids;
        for (const Json& notice : client.Take("game_get_achievement_detail"))
            ids.push_back(notice.At("ret").Long("active_achievement_id"));
        return ids;
    }

    static Json Claim(TestClient& client, int64_t id, int main = 1) {
        client.Ask("game", "get_achievement_reward", Json::Object({{"achievement_id", id}, {"main_id", main}}));
        return client.TakeOne("game_get_achievement_reward");
    }

    static Json Info(TestClient& client, int main) {
        client.Ask("game", "get_achievement_info_new", Json::Object({{"main_id", main}, {"active_sub_id", 3}}));
        return client.TakeOne("game_get_achievement_info_new").At("ret");
    }
};

TEST_F(StandInAchievements, PlayCountsAndEachAchievementIsToldOnce) {
    TestClient& client = Player(R"({"counts": {"shots": 99, "catch": 9}})");
    client.Sit();
    EXPECT_THAT(Reached(client), ElementsAre(kFirstRoom)) << "the first sitting in the room";
    const int fish = Release("tide_1");
    // The counts start one short: the first shot makes 100 and the catch makes 10. The second
    // shot, the 101st, must not announce the goal again.
    client.Fire(1);
    client.Fire(2);
    client.Hit(1, fish);
    client.Call("skill", Json::Object({{"subAction", "use"}, {"skillId", 5101}, {"useDmd", 1}}));
    EXPECT_THAT(Reached(client), ElementsAre(kHundredShots, kTenFish, kFirstLock));
    EXPECT_THAT(client.Take("module_tip_update"), testing::SizeIs(4));
    client.Fire(3);
    EXPECT_THAT(Reached(client), IsEmpty());
    EXPECT_EQ(Info(client, 1).At("achievement_list").At(0).At(6).AsInt(), 1) << "claimable ones come first";
}

TEST_F(StandInAchievements, AClaimPaysOnceAndOnlyForTheTierOnShow) {
    TestClient& client = Player(R"({"counts": {"catch": 100}})");
    const int64_t gold = PlayerOf(client.userId).Count(kGold);
    // 100 catches reach both tiers, but the hundred cannot be claimed until the ten is.
    EXPECT_EQ(Claim(client, kHundredFish).Int("code"), 1) << "behind an unclaimed tier";
    EXPECT_EQ(Claim(client, 12345).Int("code"), 1);

    const Json paid = Claim(client, kTenFish);
    EXPECT_EQ(paid.Int("code"), 0);
    EXPECT_EQ(paid.Int("achievemtnt_point"), 5);
    EXPECT_EQ(paid.At("rewards").Dump(), R"([{"name":"user:chip","count":2000}])");
    EXPECT_EQ(paid.At("replace_show").Long("old_achievement_id"), kTenFish);
    EXPECT_EQ(paid.At("replace_show").Long("achievement_id"), kHundredFish);
    // The next tier is claimable at once, as its 100 catches are already there.
    EXPECT_EQ(paid.At("replace_show").Int("state"), 1);
    EXPECT_EQ(Claim(client, kTenFish).Int("code"), 1);
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), gold + 2000);

    const Json info = Info(client, 1);
    EXPECT_EQ(info.Int("active_sub_id"), 3) << "echoed";
    EXPECT_EQ(info.At("legend").At(3).AsInt(), 5);
    EXPECT_EQ(info.At("achievement_list").At(0).At(0).AsString(), std::to_string(kHundredFish));
}

TEST_F(StandInAchievements, TheLastOfAChainStaysClaimedAndTheLegendPaysItsItem) {
    // 95 points claimed already: the next 5 reach the first legend.
    TestClient& client = Player(R"({"counts": {"sit:28001": 1, "catch": 10}, "claimed": {"10106": "", "10107": "",
        "10108": "", "10109": "", "10119": "", "10120": "", "10110": ""}})");
    // The claim pays two things in one list: 2000 gold for the achievement, and the legend's item,
    // since 95 + 5 = 100. No replace_show is sent, as the chain has no further tier.
    const Json last = Claim(client, kFirstRoom, 3);
    EXPECT_EQ(last.Int("code"), 0);
    EXPECT_FALSE(last.Has("replace_show"));
    EXPECT_EQ(last.At("rewards").Dump(), R"([{"name":"user:chip","count":2000},{"name":"item:13554","count":1}])");
    EXPECT_EQ(PlayerOf(client.userId).Count(3554), 1);
    const Json rows = Info(client, 3).At("achievement_list");
    EXPECT_EQ(rows.At(rows.Size() - 1).At(6).AsInt(), 2) << "claimed ones last";

    EXPECT_EQ(Claim(client, kTenFish).At("rewards").Size(), 1u) << "a legend pays once";
    EXPECT_EQ(PlayerOf(client.userId).Count(3554), 1);
    EXPECT_EQ(Info(client, 1).At("legend").At(4).AsInt(), 400) << "the next legend";
}

TEST_F(StandInAchievements, AStandInThatFollowsAnotherInTheProcessReadsItsOwnTables) {
    Player(R"({"counts": {}})").Sit();
    Kill();
    TestClient& client = Player(R"({"counts": {}})");
    client.Sit();
    const Json notice = client.TakeOne("game_get_achievement_detail").At("ret");
    EXPECT_EQ(notice.Long("active_achievement_id"), kFirstRoom);
    server->With([&](Backend& backend) {
        EXPECT_EQ(notice.String("title"), backend.catalogue.Row("ct_achievement_activity", kFirstRoom).Text("title"));
    });
}

TEST_F(StandInAchievements, AMatchsCatchCountsButWinsNoGold) {
    TestClient& client = Player(R"({"counts": {}})");
    Change(client.userId, R"({"weapon": 2121, "gold": 300000, "diamonds": 50})");
    client.Ask("game", "match_enter", Json::Object({{"roomId", Arena::kRoom}, {"type", "0"}}));
    const Json snapshot = client.TakeOne("table_info");
    // The match is entered without Sit, so the seat and table that the client plays with are set
    // by hand from the snapshot.
    client.seat = snapshot.Int("seatId");
    client.tableId = snapshot.Long("tableId");
    const int fish = Release("tide_1");
    client.Fire(1, 2121);
    client.Hit(1, fish);
    // The counts are read on the server's side, so the hit must have been handled before that.
    client.Sync();
    const Json counts = PlayerOf(client.userId).notes.At("achievements").At("counts");
    EXPECT_EQ(counts.Int("catch"), 1);
    // The catch counts toward achievements, but its win stays out of gold_won and of the player's
    // gold, which does not pay for the shot either.
    EXPECT_EQ(counts.Long("gold_won"), 0);
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), 300000);
}

}  // namespace
}  // namespace reef::standin
