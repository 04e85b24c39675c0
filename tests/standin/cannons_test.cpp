/*
 * Raises cannons through the hall's requests and checks the list, the price in crystals, the
 * refusals and the level of the cannon worn. The fixture's player starts with cannons 1 and 100
 * and sixty of each of the four crystals. Raise and List return the "ret" part of their replies,
 * and the tests compare it with the player's record.
 */
#include <gmock/gmock.h>

#include "standin/hall/equipment.h"
#include "standin/hall/profile.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

// Cannon 100 can be raised to level 3, cannon 1 is owned from the start but cannot be raised, and
// 101 is not owned.
constexpr int kLevelled = 100, kPlain = 1, kNotOwned = 101;
constexpr int kPurple = 3111, kBlue = 3112, kYellow = 3113, kRed = 3114;

class StandInCannons : public StandInTest {
protected:
    StandInCannons() {
        // Join has finished by now, since the member below is initialised before this body. Sixty
        // of each crystal cover both raises, which take 20 and then 30.
        Change(player.userId, R"({"items": {"3550": 1, "3111": 60, "3112": 60, "3113": 60, "3114": 60}})");
    }

    Json Raise(int cannon) {
        player.Ask("game", "raise_cannon", Json::Object({{"cannon_id", cannon}}));
        return player.TakeOne("game_raise_cannon").At("ret");
    }

    Json List() {
        player.Ask("game", "get_cannon_list", Json::Object());
        return player.TakeOne("game_get_cannon_list").At("ret");
    }

    static bool NewScreens(TestClient& client) {
        client.Ask("game", "data", Json::Object({{"gameId", kFishGameId}}));
        return client.TakeOne("game_data").At("gdata").Bool("is_new_cannon");
    }

    TestClient& player = Join();
};

TEST_F(StandInCannons, AnAccountKeepsTheCannonScreensThatItWasMadeWith) {
    SetRules("standin.cannons=new");
    TestClient& fresh = Join();
    SetRules("standin.cannons=old");
    // The fixture's player joined before either rule was set, and "old" is in force for both
    // questions. Reading the current rule would therefore give false for the fresh account too.
    EXPECT_FALSE(NewScreens(player));
    EXPECT_TRUE(NewScreens(fresh)) << "the setting at the account's making holds";
}

TEST_F(StandInCannons, TheListHoldsTheOwnedCannonsAtTheirLevelsAndTheWornOne) {
    ASSERT_EQ(Raise(kLevelled).Int("code"), 0);
    const Json list = List();
    // Raising a cannon does not put it on, so the plain one is still worn.
    EXPECT_EQ(list.Int("cannon"), kPlain);
    std::map<int, int> levels;
    // The map sorts by cannon id, so the check does not depend on the order of the reply.
    for (const Json& cannon : list.At("list").Elements()) levels[cannon.Int("cannonId")] = cannon.Int("level");
    EXPECT_THAT(levels, testing::ElementsAre(testing::Pair(kPlain, 1), testing::Pair(kLevelled, 2)));
}

TEST_F(StandInCannons, EachLevelIsPaidWithTheCrystalsOfTheTableUpToTheTop) {
    const Json first = Raise(kLevelled);
    EXPECT_EQ(first.Int("code"), 0);
    EXPECT_EQ(first.Int("cannon_id"), kLevelled);
    EXPECT_EQ(first.Int("new_level"), 2);
    EXPECT_EQ(Raise(kLevelled).Int("new_level"), 3);
    const Json top = Raise(kLevelled);
    EXPECT_NE(top.Int("code"), 0) << "past the top";
    // A refusal still reports the level that the cannon has.
    EXPECT_EQ(top.Int("new_level"), 3);
    const Player after = PlayerOf(player.userId);
    for (const int crystal : {kPurple, kBlue, kYellow, kRed})
        EXPECT_EQ(after.Count(crystal), 60 - 20 - 30) << "the second and the third groups of the cannon's materials";
    EXPECT_EQ(SkinTier(after, kLevelled), 3);
}

TEST_F(StandInCannons, ARefusedRaiseTakesNothing) {
    // One purple crystal short of the 20 that level 2 costs, with plenty of the others. If
    // crystals were taken kind by kind before all were checked, the blue count below would drop.
    Change(player.userId, R"({"items": {"3111": 19}})");
    for (const int cannon : {kLevelled, kPlain, kNotOwned, 9999}) EXPECT_NE(Raise(cannon).Int("code"), 0) << cannon;
    const Player after = PlayerOf(player.userId);
    EXPECT_EQ(after.Count(kPurple), 19);
    EXPECT_EQ(after.Count(kBlue), 60);
    EXPECT_EQ(SkinTier(after, kLevelled), 1);
}

TEST_F(StandInCannons, TheWornCannonIsWornAtItsNewLevel) {
    // Worn at level 1 first and not put on again after the raise, so the worn tier has to follow
    // the raise by itself.
    player.Ask("game", "chg_new_battery", Json::Object({{"batteryId", kLevelled}, {"level", 1}}));
    ASSERT_EQ(player.TakeOne("game_chg_new_battery").At("ret").Int("code"), 0);
    ASSERT_EQ(Raise(kLevelled).Int("code"), 0);
    EXPECT_EQ(WornTier(PlayerOf(player.userId)), 2);
}

}  // namespace
}  // namespace reef::standin
