/*
 * Plays the monopoly and pirate board games through a test client and reads the seasonal theme of
 * the hall at simulated dates. Both kinds of game test script the dice with a rule before joining,
 * so each landing can be worked out by hand, and hand the player the dice or compasses that moves
 * cost. A request is sent and its single reply taken before the next one goes out. What was spent
 * and earned is then read from the player's record through PlayerOf, not just from the replies.
 */
#include "engine/base/clock.h"
#include "engine/text/date_time.h"
#include "standin/hall/profile.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

// Monopoly rolls are paid with the first item and sailing with the second. The JSON given to
// Change spells the same ids as strings, so both places have to agree.
constexpr int kDice = 3564, kCompass = 3559;

class StandInBoardGames : public StandInTest {
protected:
    // Hands back the whole reply, because a refusal is read from "code" at the top while a move
    // lies under "move_result".
    Json Roll(TestClient& client) {
        client.Ask("game", "monopoly_move");
        return client.TakeOne("game_monopoly_move");
    }
    Json Sail(TestClient& client) {
        client.Ask("game", "pirate_move");
        return client.TakeOne("game_pirate_move");
    }
};

TEST_F(StandInBoardGames, AMoveJumpsOnlyFromRocketsAndTransfersAndEndsTheLevelOnItsLastCell) {
    // 6 lands on a rocket to 15; 2 then 3 reach 20 and the rocket on 23; 5 reaches 36, 2 the ladder 38 to 57, 3 the
    // end.
    SetRules("standin.monopoly_dice=6,3,2,3,5,2,3");
    TestClient& client = Join();
    Change(client.userId, R"({"items": {"3564": 7}})");
    client.Ask("game", "monopoly_map");
    const Json map = client.TakeOne("game_monopoly_map");
    EXPECT_EQ(map.Get("maps").Int("10003") % 10, 0);

    // A path starts at the cell stood on and lists every cell rested on: a roll of 6 from 0 gives
    // 0, 6 and the rocket's end 15, while 3 from 15 gives just 15 and 18. The seven rows use up
    // the seven scripted rolls in order.
    const std::vector<std::vector<int>> paths = {{0, 6, 15}, {15, 18},     {18, 20}, {20, 23, 31},
                                                 {31, 36},   {36, 38, 57}, {57, 60}};
    for (const std::vector<int>& path : paths) {
        const Json move = Roll(client).Get("move_result");
        EXPECT_EQ(move.Get("move_path_list").AsList<int>(), path);
        // Rewards run parallel to the path, the starting cell included, so one index serves both
        // lists.
        EXPECT_EQ(move.Get("move_reward_list").Size(), path.size());
    }
    const Player player = PlayerOf(client.userId);
    EXPECT_EQ(player.Count(kDice), 7 - 7 + 1);  // the dice on cell 20
    // Reaching 60 ends the first level, so the position is back at 0 and the mission has moved on,
    // instead of the player resting on the last cell.
    EXPECT_EQ(player.notes.Get("monopoly").Int("mission"), 2);
    EXPECT_EQ(player.notes.Get("monopoly").Int("pos"), 0);

    // With no die the roll is refused and nothing is spent.
    Change(client.userId, R"({"items": {"3564": 0}})");
    EXPECT_EQ(Roll(client).Int("code"), 1);
    EXPECT_EQ(PlayerOf(client.userId).notes.Get("monopoly").Get("today").Int("rolls"), 7);
}

TEST_F(StandInBoardGames, TasksAndTheDailyTreasurePayOnceWhenDone) {
    // Ten ones visit 1 to 6, where the rocket leads to 15, and then 16 to 19. That passes the
    // gifts on 3 and 18 but stops short of the dice on 20.
    SetRules("standin.monopoly_dice=1,1,1,1,1,1,1,1,1,1");
    TestClient& client = Join();
    Change(client.userId, R"({"items": {"3564": 10}})");
    client.Ask("game", "monopoly_task_get");
    EXPECT_EQ(client.TakeOne("game_monopoly_task_get").Int("code"), 1);
    for (int roll = 0; roll < 10; ++roll) Roll(client);

    // A row names its task as "task_id", the list as "quest_task_id"; a claimed task pays no more.
    for (const char* field : {"task_id", "quest_task_id"}) {
        client.Ask("game", "monopoly_quest_task_reward", Json::Object({{field, "10007"}}));
        const Json claim = client.TakeOne("game_monopoly_quest_task_reward");
        EXPECT_EQ(claim.Int("code"), field == std::string_view("task_id") ? 0 : 1) << field;
    }
    client.Ask("game", "monopoly_task_get");
    EXPECT_EQ(client.TakeOne("game_monopoly_task_get").Int("code"), 0);
    client.Ask("game", "monopoly_task_get");
    EXPECT_EQ(client.TakeOne("game_monopoly_task_get").Int("code"), 1);
    const Player player = PlayerOf(client.userId);
    // The ten rolls spend the ten dice given, so the two left over were earned during the test.
    EXPECT_EQ(player.Count(kDice), 2);
    EXPECT_EQ(player.Count(kGold), 200000 + 2000 + 5000 + 30000);  // the gifts on 3 and 18, and the treasure
}

TEST_F(StandInBoardGames, TheShipSailsAlongTheGridAndTeleportsForFree) {
    SetRules("standin.corsair_rolls=2,2,2,2,2");
    TestClient& client = Join();
    Change(client.userId, R"({"items": {"3559": 5}})");
    client.Ask("game", "get_pirate_mission");
    // This first map is kept as the reference for the whole voyage. Its 35 nodes are five rows of
    // seven, so node / 7 is the row and node % 7 the column.
    const Json map = client.TakeOne("game_get_pirate_mission").Get("res");
    ASSERT_EQ(map.Get("map").Size(), 35u);
    int pos = map.Int("pos");
    // Six requests against five scripted rolls and five compasses: the sixth is covered by the
    // teleport, which uses up neither.
    for (int move = 0; move < 6; ++move) {
        const Json res = Sail(client).Get("res");
        const int next = res.Int("nextPos"), type = res.Int("moveType");
        const auto dir = res.Get("dir").AsList<int>();
        if (type == 1) {
            // The direction is a step on the grid of seven columns, rows downwards.
            const int rows = next / 7 - pos / 7, columns = next % 7 - pos % 7;
            EXPECT_EQ(dir, (std::vector<int>{(rows > 0) - (rows < 0), (columns > 0) - (columns < 0)})) << move;
        } else {
            EXPECT_EQ(type, 3);
            EXPECT_NE(map.Get("map").At(static_cast<size_t>(next)).AsInt(), 7) << "a teleport onto a teleport";
        }
        // A "pirate" entry has to come exactly when the cell entered is a 5 on the first map, and
        // be absent otherwise.
        EXPECT_EQ(res.Has("pirate"), map.Get("map").At(static_cast<size_t>(next)).AsInt() == 5) << move;
        pos = next;
    }
    // Five moves of two and the teleport after them: five compasses.
    EXPECT_EQ(PlayerOf(client.userId).Count(kCompass), 5 - 5 + 2);  // and the two found on the way
    // The map sent again shows what lies behind the ship as open sea, and the rest as it was.
    client.Ask("game", "get_pirate_mission");
    const Json again = client.TakeOne("game_get_pirate_mission").Get("res");
    ASSERT_EQ(again.Int("pos"), pos);
    int behind = 0;
    for (size_t node = 0; node < 35; ++node) {
        const int before = map.Get("map").At(node).AsInt(), now = again.Get("map").At(node).AsInt();
        // Passed cells that were open sea from the start look unchanged too, so the count below is
        // a lower bound and not the length of the route.
        if (now == before) continue;
        EXPECT_EQ(now, 1) << node;
        ++behind;
    }
    EXPECT_GE(behind, 3) << "the gold, the compasses and the teleport passed are gone";
    EXPECT_EQ(again.Get("map").At(static_cast<size_t>(pos)).AsInt(),
              map.Get("map").At(static_cast<size_t>(pos)).AsInt());
    Change(client.userId, R"({"items": {"3559": 0}})");
    EXPECT_EQ(Sail(client).Int("code"), 1);
    // Five, not six or seven: the free teleport and the refused sail leave the count alone.
    EXPECT_EQ(PlayerOf(client.userId).notes.Get("corsair").Int("spent"), 5);
}

TEST_F(StandInBoardGames, TheHallIsChristmasFromTheEighteenthOfDecemberToTheThirdOfJanuary) {
    TestClient& client = Join();
    const auto themeOn = [&](int year, int month, int day) {
        // Noon in local time keeps the moment far from midnight, so the calendar day is the one
        // asked for. The same client asks again after each jump, which shows that the theme
        // follows the clock at the request and not at the login.
        Clock::Simulate(DateTime{year, month, day, 12}.LocalToUnixMs());
        client.Ask("game", "data", Json::Object({{"gameId", kFishGameId}}));
        return client.TakeOne("game_data").At("gdata").String("cake_blessing_type");
    };
    // Both edges are tried from both sides, and the range crosses New Year, so a comparison of
    // dates within a single year would fail here.
    EXPECT_EQ(themeOn(2026, 12, 17), "anniversary");
    EXPECT_EQ(themeOn(2026, 12, 18), "christmas");
    EXPECT_EQ(themeOn(2027, 1, 3), "christmas");
    EXPECT_EQ(themeOn(2027, 1, 4), "anniversary");
    EXPECT_EQ(themeOn(2027, 6, 1), "anniversary");
}

}  // namespace
}  // namespace reef::standin
