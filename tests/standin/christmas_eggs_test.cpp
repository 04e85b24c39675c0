/*
 * Plays the Christmas egg event: snowflakes come from conches or filled tasks, pay for drawing and
 * raising eggs, and an opened egg gives the prize its nest shows. Ask sends a request and strips
 * the outer layer of the reply, and Info and Nest fetch the state anew at each call. Positions
 * that would take long play are written into the player's "christmas_eggs" notes, after a first
 * request has made them. The two weeks run from each player's own first look, so tests that move
 * the clock depend on when that look happens.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/text/strings.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr int kConch = 104, kLockCard = 3101;

class StandInChristmasEggs : public StandInTest {
protected:
    StandInChristmasEggs() { SetRules("standin.robots=0\nstandin.schedule=none"); }

    // Some replies carry their content under "result" and others at the top; the tests can read
    // both alike.
    static Json Result(const Json& reply) { return reply.Has("result") ? reply.At("result") : reply; }

    static Json Ask(TestClient& client, std::string_view action, Json params = Json::Object()) {
        client.Ask("game", action, std::move(params));
        return Result(client.TakeOne("game_" + std::string(action)));
    }
    static Json Info(TestClient& client) { return Ask(client, "egg_active_info"); }
    static Json Nest(TestClient& client, int nest) { return Info(client).At("nests").At(static_cast<size_t>(nest)); }

    /// The item of a reward's wire name.
    static int ItemOf(const std::string& name) {
        // The two currencies have names without a number and must be matched first. For the rest,
        // six characters are cut, the 1 after the colon included, so "item:13101" gives 3101.
        if (name == "user:chip") return 101;
        if (name == "user:diamond") return 102;
        return static_cast<int>(Strings::ParseInt(name.substr(6)));
    }
};

TEST_F(StandInChristmasEggs, FlakesBuyDrawRaiseAndOpenAnEggWhosePrizeThePlayerGets) {
    TestClient& client = Join();
    Change(client.userId, R"({"conches": 130})");
    const Json info = Info(client);
    const Json inner = info.At("info").At("info");
    EXPECT_EQ(info.At("info").String("Id"), "christmas_egg");
    // The end is the last second inside the fourteen days, 1,209,599 seconds after the start.
    EXPECT_EQ(inner.Int("endTime") - inner.Int("startTime"), 14 * 86'400 - 1);
    EXPECT_EQ(inner.Int("buyYubiLeftTimes"), 5);
    EXPECT_EQ(inner.At("task").Elements().size(), 3);
    EXPECT_EQ(info.Int("flakes"), 0);

    // Two packs of ten cost 120 conches; a third is more than is left.
    EXPECT_EQ(Ask(client, "egg_act_buy_yubi").Int("code"), 0);
    // This buys the second pack and is not a reading of the first: 10 + 10 flakes, with 130 - 2 *
    // 60 = 10 conches left.
    EXPECT_EQ(Ask(client, "egg_act_buy_yubi").Int("flakes"), 20);
    EXPECT_EQ(Ask(client, "egg_act_buy_yubi").Int("code"), 2);
    EXPECT_EQ(PlayerOf(client.userId).Count(kConch), 10);
    // Two of the five purchases are used; the refused third does not count.
    EXPECT_EQ(Info(client).At("info").At("info").Int("buyYubiLeftTimes"), 3);

    const Json drawn = Ask(client, "egg_act_lottery");
    ASSERT_EQ(drawn.Int("code"), 0);
    // A drawn egg goes into the first nest. Its id is 1 to 3, because 0 marks an empty nest, as
    // the check after opening shows.
    EXPECT_EQ(drawn.Int("eggIndex"), 0);
    EXPECT_THAT(drawn.Int("eggId"), testing::AllOf(testing::Ge(1), testing::Le(3)));
    EXPECT_EQ(Nest(client, 0).Int("level"), 1);

    const Json raised = Ask(client, "egg_act_levelup", Json::Object({{"eggIndex", 0}}));
    EXPECT_EQ(raised.Int("code"), 0);
    EXPECT_EQ(raised.Int("reward"), 2);
    // The draw and the raise together took 15 of the 20 flakes.
    EXPECT_EQ(raised.Int("flakes"), 5);

    // The prize that the nest shows is the one paid, and it scores on the ranking.
    const Json prize = Nest(client, 0).At("prize").At(size_t{0});
    const int item = ItemOf(prize.String("name"));
    const Player before = PlayerOf(client.userId);
    const Json opened = Ask(client, "egg_act_get_reward", Json::Object({{"eggIndex", 0}}));
    ASSERT_EQ(opened.Int("code"), 0);
    ASSERT_EQ(opened.At("rewards").Elements().size(), 1);
    EXPECT_EQ(PlayerOf(client.userId).Count(item) - before.Count(item), prize.Long("count"));
    EXPECT_EQ(Nest(client, 0).Int("eggId"), 0);
    const Json rank = Ask(client, "egg_act_score_rank").At("rankInfo");
    EXPECT_GT(rank.At("mineRank").Int("score"), 0);
    // The list has six entries including the player, who stands last.
    EXPECT_EQ(rank.At("mineRank").Int("rank"), 6);
    EXPECT_EQ(rank.At("rankInfo").Elements().size(), 6);
}

TEST_F(StandInChristmasEggs, RefusalsChangeNothing) {
    TestClient& client = Join();
    // The first look creates the event's notes. Without it the first refused request would do so,
    // and the comparison with the snapshot would fail for that reason alone.
    Info(client);
    // The whole player is kept as text, so a change in any described field shows, not just in
    // flakes or conches.
    const std::string untouched = PlayerOf(client.userId).Describe().Dump();
    struct Case {
        const char* action;
        Json params;
        int code;
    };
    const Case cases[] = {
        {"egg_act_lottery", Json::Object(), 2},                       // no snowflakes
        {"egg_act_buy_yubi", Json::Object(), 2},                      // no conches
        {"egg_act_levelup", Json::Object({{"eggIndex", 0}}), 3},      // an empty nest
        {"egg_act_levelup", Json::Object({{"eggIndex", 7}}), 3},      // no such nest
        {"egg_act_get_reward", Json::Object({{"eggIndex", -1}}), 3},  // likewise
        {"egg_act_task_reward", Json::Object({{"id", 1}}), 6},        // a task not yet full
        {"egg_act_task_reward", Json::Object({{"id", 9}}), 3},        // no such task
    };
    for (const Case& refused : cases) {
        const Json reply = Ask(client, refused.action, refused.params);
        EXPECT_EQ(reply.Int("code"), refused.code) << refused.action << " " << refused.params.Dump();
    }
    // An egg-open refusal still carries its rewards, which the client's record requires.
    EXPECT_TRUE(Ask(client, "egg_act_get_reward", Json::Object({{"eggIndex", 2}})).At("rewards").IsArray());
    EXPECT_EQ(PlayerOf(client.userId).Describe().Dump(), untouched);

    // Full nests take no draw, and an egg at the top level no level up.
    Json notes = PlayerOf(client.userId).notes;
    // The start is carried over so that the event stays open. Three kinds fill the three nests,
    // the first egg is at the top level 5, and 100 flakes rule out a lack of payment as the cause
    // of either refusal.
    notes.Set("christmas_eggs", Json::Object({{"start", notes.At("christmas_eggs").Long("start")},
                                              {"flakes", 100},
                                              {"kinds", Json::Array({1, 2, 3})},
                                              {"levels", Json::Array({5, 1, 1})}}));
    Change(client.userId, Json::Object({{"notes", notes}}).Dump());
    EXPECT_EQ(Ask(client, "egg_act_lottery").Int("code"), 1);
    EXPECT_EQ(Ask(client, "egg_act_levelup", Json::Object({{"eggIndex", 0}})).Int("code"), 4);
    EXPECT_EQ(Info(client).Int("flakes"), 100);
}

TEST_F(StandInChristmasEggs, TheLoginGiftAndATaskPayOnceAndNothingIsPaidOnceItEnds) {
    TestClient& client = Join();
    // Copied so that the first account can still be looked up after the restart and another
    // guest's login.
    const int userId = client.userId;
    const Json gift = Ask(client, "egg_active_reward");
    ASSERT_EQ(gift.Int("code"), 0);
    EXPECT_EQ(gift.At("reward").At(size_t{0}).String("name"), "item:13101");
    // Counted after the gift, so the repeated request must leave this number as it is.
    const int64_t cards = PlayerOf(client.userId).Count(kLockCard);
    const Json again = Ask(client, "egg_active_reward");
    EXPECT_EQ(again.Int("code"), 1);
    EXPECT_EQ(again.At("reward").Elements().size(), 1) << "every answer names the gift";
    EXPECT_EQ(PlayerOf(client.userId).Count(kLockCard), cards);

    // A full task pays its snowflakes once, and they survive a restart.
    Json notes = PlayerOf(client.userId).notes;
    Json eggs = notes.At("christmas_eggs");
    // Thirty catches are what the first task asks for; its entry is the first in the list although
    // its id is 1.
    eggs.Set("catches", Json::Array({30, 0, 0}));
    notes.Set("christmas_eggs", eggs);
    Change(client.userId, Json::Object({{"notes", notes}}).Dump());
    EXPECT_EQ(Info(client).At("info").At("info").At("task").At(size_t{0}).Int("hasReward"), 1);
    EXPECT_EQ(Ask(client, "egg_act_task_reward", Json::Object({{"id", 1}})).Int("code"), 0);
    EXPECT_EQ(Ask(client, "egg_act_task_reward", Json::Object({{"id", 1}})).Int("code"), 1);
    Kill();
    TestClient& back = Join();
    EXPECT_EQ(Info(back).Int("flakes"), 0) << "a new guest starts with none";
    // The first account still has the 20 flakes of its task, paid a single time although it was
    // claimed twice.
    EXPECT_EQ(PlayerOf(userId).notes.At("christmas_eggs").Int("flakes"), 20);

    // A player who first looks a day later has their own two weeks, and after them the event is closed.
    Clock::Advance(86'400);
    TestClient& next = clients.emplace_back(*server, LogInGuest("christmas-eggs-late"));
    // This look starts the new player's two weeks. The fourteen days added next pass their end by
    // one second.
    Info(next);
    Clock::Advance(14 * 86'400);
    // With 500 conches in hand, a refused purchase can be due to nothing but the closed event.
    Change(next.userId, R"({"conches": 500})");
    for (const char* action : {"egg_act_lottery", "egg_act_buy_yubi", "egg_active_reward"})
        EXPECT_EQ(Ask(next, action).Int("code"), -1) << action;
    EXPECT_EQ(PlayerOf(next.userId).Count(kConch), 500);
    next.Ask("activity_fish", "update");
    // Searching the whole reply as text finds the event wherever it might be listed.
    EXPECT_EQ(next.TakeOne("activity_fish_update").Dump().find("christmas_egg"), std::string::npos);
}

TEST_F(StandInChristmasEggs, CatchesFillTheTasksThatTheCannonHasOpened) {
    SetRules("standin.catches=always");
    constexpr int kHundredCannon = 2110;
    TestClient& client = Join();
    Info(client);
    Json notes = PlayerOf(client.userId).notes;
    Json eggs = notes.At("christmas_eggs");
    // One catch short of the first two tasks, at 30 and 100, so a single fish has to fill both at
    // once while the third stays at 0.
    eggs.Set("catches", Json::Array({29, 99, 0}));
    notes.Set("christmas_eggs", eggs);
    // The weapon is set along with the notes before sitting down, because the cannon decides which
    // tasks count a catch.
    Change(client.userId, Json::Object({{"weapon", kHundredCannon}, {"notes", notes}}).Dump());
    client.Sit();
    const int fish = Release("tide_1");
    client.Fire(1, kHundredCannon);
    client.Hit(1, fish);
    const Json tasks = Info(client).At("info").At("info").At("task");
    EXPECT_EQ(tasks.At(size_t{0}).Int("hasReward"), 1);
    EXPECT_EQ(tasks.At(size_t{1}).Int("count"), 100);
    EXPECT_EQ(tasks.At(size_t{1}).Int("hasReward"), 1);
    EXPECT_EQ(tasks.At(size_t{2}).Int("count"), 0) << "the third task waits for a cannon of 500";
}

}  // namespace
}  // namespace reef::standin
