/*
 * Plays the daily tasks, the share bonus, the weekly notices gift, the lucky strike and the shark
 * hunt from a client's side, and holds the replies against the player's own goods. A test sets its
 * starting state with Change, sends requests with Ask or Call, takes the replies by key and then
 * reads the balances through PlayerOf. Deadlines are reached by moving the clock, not by waiting.
 * A refusal shows as a code for some requests and as no reply at all for the daily boxes.
 */
#include "engine/base/clock.h"
#include "engine/text/date_time.h"
#include "engine/text/strings.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The rules take chance and other players out of the game, so that exact counts such as "2 shots,
// 1 catch" can be expected.
class StandInActivities : public StandInTest {
protected:
    StandInActivities() { SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=always"); }

    // `done` is JSON text pasted in as it stands, a map from task id to progress, so it must be a
    // whole object: "{}" for a fresh day. The doubled braces are fmt's escape for single ones.
    TestClient& Player(std::string_view done) {
        TestClient& client = Join();
        Change(client.userId, fmt::format(R"({{"notes": {{"daily_quest": {{"done": {}}}}}}})", done));
        return client;
    }

    // Tests look tasks up with at(), so a task missing from the reply throws and fails the test
    // instead of reading as 0.
    static std::map<std::string, int> Progress(TestClient& client) {
        client.Ask("daily_quest", "update");
        std::map<std::string, int> progress;
        for (const Json& task : client.TakeOne("daily_quest_update").At("list").Elements())
            progress[task.String("Id")] = task.Int("v");
        return progress;
    }

    // Returns all replies, not one, because a refused claim is answered with nothing: an empty
    // vector is the refusal.
    static std::vector<Json> Claim(TestClient& client, int level) {
        client.Ask("daily_quest", "reward", Json::Object({{"rewardLevel", level}}));
        return client.Take("daily_quest_reward");
    }
};

TEST_F(StandInActivities, PlayAtATableCountsTowardsTheDaysTasks) {
    TestClient& client = Player("{}");
    client.Sit();
    const int fish = Release("tide_1");
    client.Fire(1);
    client.Fire(2);
    client.Hit(1, fish);
    client.Call("skill", Json::Object({{"subAction", "use"}, {"skillId", 5102}, {"useDmd", 1}}));
    // One second over a minute, so that the minute at the table is complete when the progress is
    // read.
    Run(61);
    const auto progress = Progress(client);
    EXPECT_EQ(progress.at("6301"), 2) << "shots";
    EXPECT_EQ(progress.at("6302"), 1) << "catches";
    EXPECT_EQ(progress.at("6303"), 1) << "a freeze";
    EXPECT_EQ(progress.at("6304"), 1) << "a minute at the table";
}

TEST_F(StandInActivities, EachBoxPaysOnceAndOnlyWhenItsPointsAreThere) {
    // 35 points are enough for box 1 and too few for box 2.
    TestClient& client = Player(R"({"6301": 200, "6302": 100, "6303": 2})");  // 35 points
    const int64_t gold = PlayerOf(client.userId).Count(kGold), locks = PlayerOf(client.userId).Count(3101);
    EXPECT_THAT(Claim(client, 2), IsEmpty()) << "40 points short";
    EXPECT_THAT(Claim(client, 9), IsEmpty());

    const std::vector<Json> paid = Claim(client, 1);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_THAT(paid[0].At("gotReward").AsList<int>(), ElementsAre(1));
    // The reply names goods by their wire ids: the lock stored as item 3101 is told as 13101, and
    // gold goes by the name "chip".
    EXPECT_EQ(paid[0].At("rwx").Dump(), R"({"chip":2000,"item:13101":1})");
    EXPECT_THAT(Claim(client, 1), IsEmpty()) << "open already";
    // The balances are read after all four claims, so they also show that the three unanswered
    // ones paid nothing.
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), gold + 2000);
    EXPECT_EQ(PlayerOf(client.userId).Count(3101), locks + 1);
}

TEST_F(StandInActivities, TheLuckyBoxPaysTheCellThatItNames) {
    TestClient& client = Player(R"({"6301": 200, "6302": 100, "6303": 2, "6304": 10, "6305": 1000, "6306": 300})");
    const std::vector<Json> paid = Claim(client, 5);
    ASSERT_EQ(paid.size(), 1u);
    // The cell is drawn by the server, so the test can only check its range and then look up what
    // that cell should pay.
    const int cell = paid[0].Int("position_id");
    ASSERT_GE(cell, 1);
    ASSERT_LE(cell, 8);
    int item = 0, count = 0;
    server->With([&](Backend& backend) {
        const TsvRow& won = backend.catalogue.Row("ct_dailyquest_lucky", cell);
        item = won.Int("item_id");
        // A row whose number is below 1 still pays one piece.
        count = std::max(won.Int("number"), 1);
    });
    // Comparing the whole dump also rules out goods beyond the one won. Gold and diamonds have
    // names of their own; other items get the wire offset, as 3101 becomes "item:13101".
    EXPECT_EQ(paid[0].At("rwx").Dump(),
              Json::Object({{item == kGold       ? "chip"
                             : item == kDiamonds ? "dmd"
                                                 : fmt::format("item:{}", item + kWireItemOffset),
                             count}})
                  .Dump());
    EXPECT_THAT(Claim(client, 5), IsEmpty()) << "drawn already";
}

TEST_F(StandInActivities, TheDaysFirstShareIsPaidAndDoesItsTask) {
    TestClient& client = Player("{}");
    const int64_t diamonds = PlayerOf(client.userId).Count(kDiamonds);
    // The same request is sent twice: the first is paid with code 0, the second refused with code
    // 1, so the diamonds rise by 20 and not 40.
    for (const int code : {0, 1}) {
        client.Ask("get_share_info", "share_complete", Json::Object({{"page", "wx_share_3d_activity"}}));
        EXPECT_EQ(client.TakeOne("get_share_info_share_complete_reward").Int("code"), code);
    }
    EXPECT_EQ(PlayerOf(client.userId).Count(kDiamonds), diamonds + 20);
    EXPECT_EQ(Progress(client).at("6316"), 1);
}

TEST_F(StandInActivities, TheNoticesGiftPaysOnceAWeek) {
    TestClient& client = Join();
    client.Ask("game", "push_gift_info");
    EXPECT_EQ(client.TakeOne("game_push_gift_info").At("res").Int("state"), 0);
    client.Ask("game", "get_push_gift_reward");
    EXPECT_EQ(client.TakeOne("game_get_push_gift_reward").Int("code"), 0);
    client.Ask("game", "get_push_gift_reward");
    EXPECT_EQ(client.TakeOne("game_get_push_gift_reward").Int("code"), 1);
    client.Ask("game", "push_gift_info");
    EXPECT_EQ(client.TakeOne("game_push_gift_info").At("res").Int("state"), 1);
    // Overwriting the noted week opens the gift again without moving the clock.
    Change(client.userId, R"({"notes": {"push_gift_week": "20240101"}})");  // claimed in an earlier week
    client.Ask("game", "get_push_gift_reward");
    EXPECT_EQ(client.TakeOne("game_get_push_gift_reward").Int("code"), 0);
}

// The lucky strike and the shark hunt pay until the close of the last day that their windows name, and then neither
// draw, hit, claim nor sell, and leave the lobby.
TEST_F(StandInActivities, TheLuckyStrikeAndTheSharkHuntEndWhereTheirWindowsSay) {
    TestClient& client = Join();
    // Plenty of both, so that the repeated buying, drawing and hitting below is not refused for
    // want of means.
    Change(client.userId, R"({"conches": 100000, "items": {"3725": 100}})");
    client.Ask("game", "second_anniversary_lottery_info");
    const Json strike = client.TakeOne("game_second_anniversary_lottery_info").At("activity_info");
    client.Ask("game", "get_cny_info");
    const std::string lastDay = client.TakeOne("game_get_cny_info").At("info").At("info").String("endData");
    // The window names its last day as eight digits, year, month and day. That day still counts in
    // full, so the end is the next local midnight: a last day of the 10th closes at 00:00 on the
    // 11th.
    const int64_t huntEnd = DateTime{Strings::ParseInt(lastDay.substr(0, 4)), Strings::ParseInt(lastDay.substr(4, 2)),
                                     Strings::ParseInt(lastDay.substr(6, 2))}
                                .AddDays(1)
                                .LocalToUnixMs() /
                            kMsPerSecond;
    const auto open = [&] {
        client.Ask("game", "new_activity");
        return client.TakeOne("new_activity_update").At("openNewAct").AsList<std::string>();
    };
    // Tries all three actions and returns their codes in a fixed order: egg bought, lottery drawn,
    // shark hit. The first two belong to the strike and the last to the hunt, which is why back()
    // is enough once the strike is over.
    const auto codes = [&] {
        client.Ask("game", "second_anniversary_buy_egg", Json::Object({{"buyCount", 1}}));
        client.Ask("game", "second_anniversary_lottery_reward", Json::Object({{"lottery_type", 1}}));
        client.Ask("game", "hitNian", Json::Object({{"hitTimes", 1}, {"hitType", "big"}}));
        return std::vector{client.TakeOne("game_second_anniversary_buy_egg").Int("code"),
                           client.TakeOne("game_second_anniversary_lottery_reward").Int("res_code"),
                           client.TakeOne("game_hitNian").Int("reason")};
    };
    // Takes a target in Unix seconds, which must lie ahead of the clock. The present time is cut
    // to whole seconds, so the clock lands on the target or less than a second past it, never
    // before it.
    const auto wait = [&](int64_t until) {
        Clock::Advance(static_cast<double>(until - Clock::NowMs() / kMsPerSecond));
    };

    // The middle stage below, strike over and hunt still open, exists only if the strike ends
    // first.
    ASSERT_LT(strike.Long("end_time"), huntEnd);
    wait(strike.Long("end_time") - 60);
    EXPECT_THAT(codes(), ElementsAre(0, 0, 0));
    EXPECT_THAT(open(), testing::IsSupersetOf({"second_anniversary_lottery", "chinese_new_year"}));
    wait(strike.Long("end_time") + 1);
    EXPECT_THAT(codes(), ElementsAre(-1, -1, 0));
    EXPECT_THAT(open(), testing::Not(testing::Contains("second_anniversary_lottery")));

    wait(huntEnd - 60);
    EXPECT_EQ(codes().back(), 0);
    // The end itself is already outside the window: a minute earlier the hit was taken, and now it
    // gives 99.
    wait(huntEnd);
    EXPECT_EQ(codes().back(), 99);
    client.Ask("game", "getFirecracker");
    EXPECT_EQ(client.TakeOne("game_getFirecracker").Int("reason"), 99);
    EXPECT_THAT(open(), testing::Not(testing::Contains("chinese_new_year")));
}

// Once the lucky strike is over, the crystals left come back as the conches they cost and the boxes scored but never
// opened as their goods, at the next login and at no login after it, kept through a kill.
TEST_F(StandInActivities, WhatAnEndedLuckyStrikeLeftComesBackOnce) {
    TestClient& client = Join();
    // The score has reached more than the first box, and only that first one is marked as claimed,
    // so the rest is owed to the player.
    Change(client.userId, R"({"conches": 1000, "notes": {"lucky_strike": {"score": 160, "claimed": [true]}}})");
    client.Ask("game", "second_anniversary_buy_egg", Json::Object({{"buyCount", 7}}));
    client.Ask("game", "second_anniversary_lottery_info");
    ASSERT_EQ(client.TakeOne("game_second_anniversary_buy_egg").Int("code"), 0);
    const int64_t end = client.TakeOne("game_second_anniversary_lottery_info").At("activity_info").Long("end_time");
    const int userId = client.userId;
    const int64_t diamonds = PlayerOf(userId).Count(kDiamonds);
    // Logs in anew as the same guest and lists what was returned. The replies are gathered by
    // kind, conches first, so their order of arrival does not matter.
    const auto returns = [&] {
        TestClient& again = clients.emplace_back(*server, LogInGuest("test-device-1"));
        again.Sync();
        std::vector<std::string> told;
        for (const std::string action : {"conch_return", "lottery_return"}) {
            for (const Json& reply : again.Take("artifact_" + action))
                told.push_back(action + " " + reply.At("res").At("rewards").Dump());
        }
        return told;
    };

    Clock::Advance(static_cast<double>(end - 60 - Clock::NowMs() / kMsPerSecond));
    EXPECT_THAT(returns(), IsEmpty()) << "not over yet";
    EXPECT_EQ(PlayerOf(userId).Count(kConches), 1000 - 7 * 20);
    // From a minute before the end to a minute after it.
    Clock::Advance(120);
    // Seven crystals at 20 conches each make 140, which brings the 860 left back to 1000.
    EXPECT_THAT(returns(), ElementsAre(R"(conch_return [{"name":"user:conch","count":140}])",
                                       R"(lottery_return [{"name":"user:diamond","count":30}])"));
    // The kill comes between the two logins, so the second finds nothing to return only if the
    // first return was kept.
    Kill();
    EXPECT_THAT(returns(), IsEmpty()) << "returned once";
    EXPECT_EQ(PlayerOf(userId).Count(kConches), 1000);
    EXPECT_EQ(PlayerOf(userId).Count(kDiamonds), diamonds + 30);
}

}  // namespace
}  // namespace reef::standin
