/*
 * Covers three things that go on beside the play at a table: the pearl tasks, the gifts for a
 * player out of gold, and the eggs that hatch in pits. Pearls come from catches whose drops the
 * rules script, while eggs depend on the clock and on the player's goods. Claim and Egg drop old
 * replies before they ask, so the one they return belongs to their own request. The last tests
 * seat several clients at one table and check what each is told of the others' eggs.
 */
#include "standin/table/table.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr int kPearlRoom = 28005, kFury = 3104, kLock = 3101;
// The client names an egg by its item id plus 10000: the purple egg is 3729 in the player's goods
// and 13729 in a request.
constexpr int kBlueEgg = 3728, kPurpleEgg = 3729, kPurpleServeId = 13729, kBlueServeId = 13728;
constexpr int kMysticalServeId = 13732;

class StandInBattleEvents : public StandInTest {
protected:
    StandInBattleEvents() { SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=always"); }

    // `state` is applied after the level and weapon, so it may override them, and before sitting
    // down. Whatever was sent on the way to the seat is dropped unless `keepNews` is set, which
    // the tests of the greeting at a table need.
    TestClient& SeatedInPearlRoom(std::string_view state = R"({"gold": 200000})", bool keepNews = false) {
        TestClient& client = Join();
        Change(client.userId, R"({"level": 100, "weapon": 2134})");
        Change(client.userId, state);
        client.Sit(kPearlRoom);
        if (!keepNews) client.TakeKeys();
        return client;
    }

    /// Catches one fish, whose pearls are those that the rules script.
    void CatchOne(TestClient& client, int bulletId) {
        const int fishId = Release("summon_1");
        client.Fire(bulletId, 2134);
        client.Hit(bulletId, fishId);
        client.Sync();
    }

    // A code of 0 means paid, 1 that the task is not yet full, and 2 that it is not the task on
    // hand.
    Json Claim(TestClient& client, std::string_view taskId) {
        client.Take("game_peal_present_reward");
        client.Ask("game", "peal_present_reward", Json::Object({{"task_id", taskId}}));
        return client.TakeOne("game_peal_present_reward");
    }

    Json Egg(TestClient& client, std::string_view action, Json params = Json::Object()) {
        client.Take("egg_collect_" + std::string(action));
        client.Ask("egg_collect", action, std::move(params));
        return client.TakeOne("egg_collect_" + std::string(action));
    }
};

TEST_F(StandInBattleEvents, APearlTaskPaysOnceWhenFullAndTheNextBeginsWithWhatIsLeftOver) {
    SetRules("standin.pearl_drops=7");
    TestClient& client = SeatedInPearlRoom();
    CatchOne(client, 1);
    const Json drop = client.TakeOne("game_notify_peal_task_info");
    EXPECT_EQ(drop.Int("drop_num"), 7);
    EXPECT_EQ(drop.Get("task_info").Int("current_peal_count"), 7);
    EXPECT_EQ(Claim(client, "1").Int("code"), 1) << "7 of 10 pearls";

    // 7 and 4 pearls make 11; the first task takes 10 and the second begins with 1.
    SetRules("standin.pearl_drops=4");
    CatchOne(client, 2);
    const int64_t gold = PlayerOf(client.userId).Count(kGold);
    EXPECT_EQ(Claim(client, "2").Int("code"), 2) << "not the task on hand";
    const Json paid = Claim(client, "1");
    ASSERT_EQ(paid.Int("code"), 0);
    EXPECT_EQ(paid.Get("task_info").String("task_id"), "2");
    EXPECT_EQ(paid.Get("task_info").Int("current_peal_count"), 1);
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), gold + 8000);
    // The same claim that got 1 while the task was short now gets 2, because the chain has moved
    // on.
    EXPECT_EQ(Claim(client, "1").Int("code"), 2) << "a paid task pays no more";

    // The chain goes on to the fury task and the pinball's ball, named "gangzhu".
    SetRules("standin.pearl_drops=19,30");
    CatchOne(client, 3);
    const int64_t fury = PlayerOf(client.userId).Count(kFury);
    EXPECT_EQ(Claim(client, "2").Int("code"), 0);
    EXPECT_EQ(PlayerOf(client.userId).Count(kFury), fury + 2);
    CatchOne(client, 4);
    const Json ball = Claim(client, "3");
    EXPECT_EQ(ball.Get("rewards").At(0).String("name"), "gangzhu");
    // The reply calls the ball by name, while the player holds it as item 3588.
    EXPECT_EQ(PlayerOf(client.userId).Count(3588), 1);
}

TEST_F(StandInBattleEvents, TheBankruptOfferIsOnlyForTheBrokeAndEachGiftIsGivenOnceInTurn) {
    TestClient& client = SeatedInPearlRoom();
    const int64_t locks = PlayerOf(client.userId).Count(kLock);
    // Earlier replies are taken away first, so that the offer read is the one just asked for.
    const auto offer = [&] {
        client.Take("game_peal_present_discount_gift_info");
        client.Call("peal_present_discount_gift_info");
        return client.TakeOne("game_peal_present_discount_gift_info");
    };
    const auto take = [&](std::string_view product) {
        client.Take("game_peal_present_free_discount_rewards");
        client.Ask("game", "peal_present_free_discount_rewards", Json::Object({{"product_id", product}}));
        return client.TakeOne("game_peal_present_free_discount_rewards").Int("code");
    };
    EXPECT_EQ(offer().Int("code"), 1) << "200,000 gold is no need";
    EXPECT_EQ(take("pearl_bankrupt_free"), 1);

    // Without gold the player is in need, and the 50 diamonds cover the cheap gift's price of 30.
    Change(client.userId, R"({"gold": 0, "diamonds": 50})");
    EXPECT_EQ(offer().Get("discount_info").Get("product_list").Size(), 2u);
    EXPECT_EQ(take("pearl_bankrupt_cheap"), 1) << "the free gift comes first";
    EXPECT_EQ(take("pearl_bankrupt_free"), 0);
    EXPECT_EQ(take("pearl_bankrupt_free"), 1);
    // The need is judged when the offer begins, not again for the second gift; otherwise the gold
    // just given would bar it.
    EXPECT_EQ(take("pearl_bankrupt_cheap"), 0) << "though the free gift's gold lifted the player out of need";
    const Player player = PlayerOf(client.userId);
    // Both gifts together: the refused attempts before and between them added nothing.
    EXPECT_EQ(player.Count(kGold), 20000 + 120000);
    EXPECT_EQ(player.Count(kDiamonds), 50 - 30);
    EXPECT_EQ(player.Count(kLock), locks + 2);
    EXPECT_EQ(offer().Int("code"), 1) << "nothing is left to offer";
}

TEST_F(StandInBattleEvents, AnEggRipensByTheClockAndPaysOnce) {
    TestClient& client = Join();
    Change(client.userId, R"({"items": {"3729": 1}})");
    // The refusal must leave the egg alone, for the next request starts with the only one.
    EXPECT_EQ(Egg(client, "start_hatch", Json::Object({{"position", 2}, {"item_id", kPurpleServeId}})).Int("code"), 1)
        << "the second pit is not bought";
    const Json started = Egg(client, "start_hatch", Json::Object({{"position", 1}, {"item_id", kPurpleServeId}}));
    ASSERT_EQ(started.Int("code"), 0);
    // The thousands of an egg's number give its grade: 4 is purple and 3 is blue.
    EXPECT_EQ(started.Get("res").Int("egg") / 1000, 4);
    EXPECT_EQ(started.Get("res").Int("left"), 1800);
    // The egg is spent when the hatching starts, not when it is collected.
    EXPECT_EQ(PlayerOf(client.userId).Count(kPurpleEgg), 0);
    EXPECT_EQ(Egg(client, "start_hatch", Json::Object({{"position", 1}, {"item_id", kPurpleServeId}})).Int("code"), 1)
        << "the pit is full, and there is no egg left";

    // With `hurry` at 1 the player offers diamonds for the time that is left.
    const auto collect = [&](int hurry) {
        return Egg(client, "get_hatch_rewards", Json::Object({{"position", 1}, {"is_accelerate", hurry}}));
    };
    const int64_t gold = PlayerOf(client.userId).Count(kGold);
    EXPECT_EQ(collect(0).Int("code"), 2) << "unripe";
    Run(1200);
    // 1200 of the 1800 seconds have passed. The 600 left are ten minutes at a diamond each, and 9
    // diamonds are one too few.
    Change(client.userId, R"({"diamonds": 9})");
    EXPECT_EQ(collect(1).Int("code"), 3) << "ten minutes left cost ten diamonds";
    // This brings the total to exactly 1800 seconds, at which the egg is already ripe.
    Run(600);
    const Json hatched = collect(0);
    ASSERT_EQ(hatched.Int("code"), 0);
    EXPECT_EQ(hatched.Get("res").Get("rewards").Size(), 2u);
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), gold + 80000);
    // The 9 are untouched by the refused hurry, and the 10 are part of the hatched goods.
    EXPECT_EQ(PlayerOf(client.userId).Count(kDiamonds), 9 + 10);
    EXPECT_EQ(collect(0).Int("code"), 1) << "the pit is empty now";
}

TEST_F(StandInBattleEvents, OnlyTwoEggsOfOneGradeMergeAndTheyAreSpentWithTheGold) {
    TestClient& client = Join();
    Change(client.userId, R"({"gold": 100000, "items": {"3728": 2, "3729": 1}})");
    const auto merge = [&](int first, int second) {
        return Egg(client, "egg_synthesize", Json::Object({{"item_id1", first}, {"item_id2", second}}));
    };
    EXPECT_EQ(merge(kBlueServeId, kPurpleServeId).Int("code"), 1);
    // The grades match here, but both halves name the same single egg, so the count is checked as
    // well.
    EXPECT_EQ(merge(kPurpleServeId, kPurpleServeId).Int("code"), 3) << "one purple egg";
    const Json merged = merge(kBlueServeId, kBlueServeId);
    ASSERT_EQ(merged.Int("code"), 0);
    // The merge may give a blue or a purple egg, so the test reads which one was made and works
    // out the goods from it.
    const int made = merged.Get("res").At(2).AsInt() / 1000;
    const Player player = PlayerOf(client.userId);
    // Both blue eggs are spent: a blue result leaves 1 and a purple one 0, while the purple count
    // goes from 1 to 2 or stays at 1.
    EXPECT_EQ(player.Count(kBlueEgg), made == 3 ? 1 : 0);
    EXPECT_EQ(player.Count(kPurpleEgg), made == 4 ? 2 : 1);
    // The price is taken once, so the two refused merges were free.
    EXPECT_EQ(player.Count(kGold), 100000 - 8000);
}

TEST_F(StandInBattleEvents, TableMatesSeeTheMysticalEggsStartedAtTheTableUntilTheyGo) {
    TestClient& starter = SeatedInPearlRoom(R"({"diamonds": 500, "items": {"3732": 2, "3729": 1}})");
    TestClient& mate = SeatedInPearlRoom();
    // All that follows rests on the two sharing a table, as only table mates are told.
    ASSERT_EQ(mate.tableId, starter.tableId);
    const auto start = [&](int position, int serveId, int inTable) {
        return Egg(starter, "start_hatch",
                   Json::Object({{"position", position}, {"item_id", serveId}, {"is_in_table", inTable}}));
    };
    const std::string starterKey = std::to_string(starter.userId);

    ASSERT_EQ(start(1, kPurpleServeId, 1).Int("code"), 0);
    EXPECT_TRUE(mate.Take("egg_collect_update_players").empty()) << "only the mystical egg is seen";
    // Clears the first pit for the mystical egg, since a full pit refuses another.
    Egg(starter, "destroy_position", Json::Object({{"position", 1}}));
    EXPECT_TRUE(mate.Take("egg_collect_update_players").empty());

    const Json started = start(1, kMysticalServeId, 1);
    ASSERT_EQ(started.Int("code"), 0);
    // `is_enter` is false for news of a change and true for the greeting that a newcomer gets with
    // the eggs of those already seated.
    const Json told = mate.TakeOne("egg_collect_update_players");
    EXPECT_FALSE(told.Bool("is_enter"));
    ASSERT_EQ(told.Get("res").Get(starterKey).Size(), 1u);
    const Json egg = told.Get("res").Get(starterKey).At(0);
    EXPECT_EQ(egg.Int("egg"), started.Get("res").Int("egg"));
    EXPECT_EQ(egg.Long("sts"), started.Get("res").Long("sts"));
    EXPECT_EQ(egg.Int("pos"), 1);
    EXPECT_TRUE(starter.Take("egg_collect_update_players").empty()) << "the starter knows its own eggs";

    // The news is kept because the greeting comes with sitting down and would be dropped
    // otherwise.
    TestClient& newcomer = SeatedInPearlRoom(R"({})", true);
    const Json greeted = newcomer.TakeOne("egg_collect_update_players");
    EXPECT_TRUE(greeted.Bool("is_enter"));
    EXPECT_EQ(greeted.Get("res").Get(starterKey).Size(), 1u);
    // The mate has no mystical egg but is still listed, with an array.
    EXPECT_TRUE(greeted.Get("res").Get(std::to_string(mate.userId)).IsArray());

    // The egg has only just been started, so it is collected by hurrying, for which the starter
    // was given diamonds.
    ASSERT_EQ(Egg(starter, "get_hatch_rewards", Json::Object({{"position", 1}, {"is_accelerate", 1}})).Int("code"), 0);
    for (TestClient* other : {&mate, &newcomer}) {
        const Json gone = other->TakeOne("egg_collect_update_players");
        const Json eggs = gone.Get("res").Get(starterKey);
        // An empty array has to be sent under the starter's key; a missing key would not tell the
        // others that the egg is gone.
        EXPECT_TRUE(eggs.IsArray() && eggs.Size() == 0) << "the collected egg has gone";
    }

    ASSERT_EQ(start(1, kMysticalServeId, 1).Int("code"), 0);
    EXPECT_EQ(mate.TakeOne("egg_collect_update_players").Get("res").Get(starterKey).Size(), 1u);
    starter.Call("leave");
    starter.Sync();
    const Json left = mate.TakeOne("egg_collect_update_players").Get("res").Get(starterKey);
    EXPECT_TRUE(left.IsArray() && left.Size() == 0) << "the leaver's eggs go with them";
    // The egg stayed in its pit while its owner was away, so sitting down again shows it to the
    // mate once more.
    starter.Sit(kPearlRoom);
    EXPECT_EQ(mate.TakeOne("egg_collect_update_players").Get("res").Get(starterKey).Size(), 1u)
        << "and come back with them";
}

TEST_F(StandInBattleEvents, AMysticalEggStartedInTheLobbyStaysOutOfSight) {
    TestClient& starter = Join();
    Change(starter.userId, R"({"level": 100, "weapon": 2134, "items": {"3732": 1}})");
    // The request claims to come from a table while the player sits at none, so the flag alone
    // must not bring the egg into sight.
    ASSERT_EQ(
        Egg(starter, "start_hatch", Json::Object({{"position", 1}, {"item_id", kMysticalServeId}, {"is_in_table", 1}}))
            .Int("code"),
        0);
    // The starter sits down first, so that the mate's greeting has to speak of them.
    starter.Sit(kPearlRoom);
    TestClient& mate = SeatedInPearlRoom(R"({})", true);
    const Json greeted = mate.TakeOne("egg_collect_update_players");
    const Json lobbyEggs = greeted.Get("res").Get(std::to_string(starter.userId));
    EXPECT_TRUE(lobbyEggs.IsArray() && lobbyEggs.Size() == 0)
        << "an empty list, for what the newcomer knew of the player at another table";
}

}  // namespace
}  // namespace reef::standin
