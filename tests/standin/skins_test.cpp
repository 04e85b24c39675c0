#include "standin/hall/equipment.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr int kTiered = 100, kPlain = 1, kNotOwned = 101, kEssence = 3115;

class StandInSkins : public StandInTest {
protected:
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
    EXPECT_EQ(after.Count(kEssence), 100 - 30 - 60) << "ten a tier for each step of quality";
    EXPECT_EQ(SkinTier(after, kTiered), 3);
    EXPECT_EQ(WornTier(after), 3);
}

TEST_F(StandInSkins, ARaiseShortOfItsItemTakesNothing) {
    Change(player.userId, R"({"items": {"3115": 5}})");
    EXPECT_EQ(Raise(kTiered), 1);
    EXPECT_EQ(PlayerOf(player.userId).Count(kEssence), 5);
    EXPECT_EQ(SkinTier(PlayerOf(player.userId), kTiered), 1);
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
