/*
 * Sends the requests that wear a skin and raise its tier, then compares the reply codes with the
 * saved player. Wear and Raise each send one request and take its one reply, while SkinTier and
 * WornTier read the tier reached and the tier worn from the player. Later tests change the skin by
 * a second request, in the hall and at a table, and watch what the other seat hears.
 */
#include "standin/hall/equipment.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr int kTiered = 100, kPlain = 1, kNotOwned = 101, kEssence = 3115, kSecondTiered = 102;

class StandInSkins : public StandInTest {
protected:
    // The player reference below is initialised before this body runs, so its userId is ready
    // here. The 100 of item 3115 cover both raises of skin 100, which cost 30 and 60.
    StandInSkins() { Change(player.userId, R"({"items": {"3550": 1, "3115": 100}})"); }

    int Wear(int skin, int tier) {
        player.Ask("game", "chg_new_battery", Json::Object({{"batteryId", skin}, {"level", tier}}));
        return player.TakeOne("game_chg_new_battery").At("ret").Int("code");
    }

    int Raise(int skin) {
        player.Ask("game", "upgrade_new_battery", Json::Object({{"batteryId", skin}}));
        return player.TakeOne("game_upgrade_new_battery").At("ret").Int("code");
    }

    TestClient& player = Join();
};

TEST_F(StandInSkins, ASkinIsWornOnlyAtATierThatItHasReached) {
    // The refusals come first and skin 100 at tier 1 comes last, after skin 1 has been worn, so
    // the final check sees the last accepted change.
    const struct {
        int skin, tier, code;
    } kCases[] = {{kNotOwned, 1, 1}, {kTiered, 2, 1}, {kTiered, 0, 1}, {kPlain, 1, 0}, {kTiered, 1, 0}};
    for (const auto& c : kCases) EXPECT_EQ(Wear(c.skin, c.tier), c.code) << c.skin << " at " << c.tier;
    EXPECT_EQ(PlayerOf(player.userId).skin, kTiered);
}

TEST_F(StandInSkins, EachTierIsPaidOnceUpToTheTopAndTheWornSkinFollows) {
    ASSERT_EQ(Wear(kTiered, 1), 0);
    EXPECT_EQ(Raise(kTiered), 0);
    EXPECT_EQ(Raise(kTiered), 0);
    EXPECT_EQ(Raise(kTiered), 1) << "past the top";
    EXPECT_EQ(Raise(kPlain), 1) << "a skin of one tier";
    EXPECT_EQ(Raise(kNotOwned), 1);
    const Player after = PlayerOf(player.userId);
    // The three refused raises above took nothing, so exactly 10 are left.
    EXPECT_EQ(after.Count(kEssence), 100 - 30 - 60) << "ten a tier for each step of quality";
    EXPECT_EQ(SkinTier(after, kTiered), 3);
    EXPECT_EQ(WornTier(after), 3);
}

TEST_F(StandInSkins, ARaiseShortOfItsItemTakesNothing) {
    // Five is less than either raise costs.
    Change(player.userId, R"({"items": {"3115": 5}})");
    EXPECT_EQ(Raise(kTiered), 1);
    EXPECT_EQ(PlayerOf(player.userId).Count(kEssence), 5);
    EXPECT_EQ(SkinTier(PlayerOf(player.userId), kTiered), 1);
}

// A skin worn at a tier that another skin has reached is put on at one of its own, whichever request changes it.
TEST_F(StandInSkins, EveryChangeOfSkinWearsATierThatTheSkinHas) {
    Change(player.userId, R"({"items": {"3123": 1}})");
    ASSERT_EQ(Raise(kTiered), 0);
    ASSERT_EQ(Raise(kTiered), 0);
    // Worn at 2 although 3 is reached, so that the return to this skin below can tell the tier
    // reached from the tier last worn.
    ASSERT_EQ(Wear(kTiered, 2), 0);
    // The request brings two messages: its own answer, and the upgrade info whose cur_battery maps
    // the worn skin's id to its tier.
    const auto inHall = [&](int skin) {
        player.Ask("game", "chgGunCrg", Json::Object({{"crgId", skin}}));
        EXPECT_EQ(player.TakeOne("game_chgGunCrg").Int("reason"), 0);
        return player.TakeOne("game_get_new_battery_upgrade_info").At("ret").At("cur_battery");
    };
    EXPECT_EQ(inHall(kSecondTiered).Int(std::to_string(kSecondTiered)), 1) << "a skin of tier 1 is worn at 1";
    EXPECT_EQ(WornTier(PlayerOf(player.userId)), 1);
    EXPECT_EQ(inHall(kTiered).Int(std::to_string(kTiered)), 3) << "back on, at the tier it has reached";

    // At a table the change goes through Call, and its answer carries no "game_" prefix.
    player.Sit();
    player.Call("chgGunCrg", Json::Object({{"crgId", kSecondTiered}}));
    EXPECT_EQ(player.TakeOne("chgGunCrg").Int("reason"), 0);
    const Player seated = PlayerOf(player.userId);
    EXPECT_EQ(seated.skin, kSecondTiered);
    EXPECT_EQ(WornTier(seated), 1) << "at a table";

    // An account saved with a tier that its skin lacks reads as worn at the skin's own.
    Change(player.userId, R"({"notes": {"worn_tier": 3}})");
    EXPECT_EQ(WornTier(PlayerOf(player.userId)), 1);
}

TEST_F(StandInSkins, ATableSeesItsSeatChangeSkin) {
    TestClient& mate = Join();
    player.Sit();
    mate.Sit();
    player.Call("chg_new_battery", Json::Object({{"batteryId", kTiered}, {"level", 1}}));
    const Json told = mate.TakeOne("chg_new_battery");
    EXPECT_EQ(told.Int("batteryId"), kTiered);
    EXPECT_EQ(told.Long("userId"), player.userId);
    EXPECT_EQ(player.TakeOne("chg_new_battery").Int("reason"), 0);
    player.Call("chg_new_battery", Json::Object({{"batteryId", kNotOwned}, {"level", 1}}));
    EXPECT_EQ(player.TakeOne("chg_new_battery").Int("reason"), 1);
    EXPECT_TRUE(mate.Take("chg_new_battery").empty()) << "a refusal is the seat's own";
}

}  // namespace
}  // namespace reef::standin
