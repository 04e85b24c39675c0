#include <limits>

#include "standin/hall/equipment.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

// Item 3550 is owned, so refusing 13550 shows that ownership alone is not enough; 3902 is not
// owned at all.
constexpr int kOwned = 13901, kNotOwned = 13902, kNoWing = 13550;

class StandInWings : public StandInTest {
protected:
    // Members are initialised before this body runs, so the player declared below has already
    // joined when its items change.
    StandInWings() { Change(player.userId, R"({"items": {"3901": 1, "3550": 1}})"); }

    Json Dress(int wireId) {
        player.Ask("game", "dressWing", Json::Object({{"wingID", wireId}}));
        return player.TakeOne("game_dressWing");
    }

    int Switch(int wireId, int state) {
        player.Ask("game", "set_wing_state", Json::Object({{"wingId", wireId}, {"state", state}}));
        // The code sits inside "ret" here, while the dressWing reply carries it at the top level.
        return player.TakeOne("game_set_wing_state").At("ret").Int("code");
    }

    TestClient& player = Join();
};

TEST_F(StandInWings, OnlyAnOwnedWingIsWornAndNoneTakesItOff) {
    EXPECT_EQ(Dress(kNotOwned).Int("code"), 1);
    EXPECT_EQ(Dress(kNoWing).Int("code"), 1) << "an item that is no wing";
    // 3901 is owned but lacks the offset: less 10000 it would be -6099. Taking 10000 from the
    // smallest int would overflow.
    for (const int odd : {-1, 3901, std::numeric_limits<int>::min()}) EXPECT_EQ(Dress(odd).Int("code"), 1) << odd;
    EXPECT_EQ(PlayerOf(player.userId).wing, 0);
    const Json worn = Dress(kOwned);
    EXPECT_EQ(worn.Int("code"), 0);
    EXPECT_EQ(worn.Int("wingID"), kOwned);
    EXPECT_EQ(worn.Long("userId"), player.userId);
    EXPECT_EQ(PlayerOf(player.userId).wing, 3901);
    EXPECT_EQ(Dress(0).Int("wingID"), 0);
    EXPECT_EQ(PlayerOf(player.userId).wing, 0);
}

TEST_F(StandInWings, ASkillSwitchesOnlyOnAnOwnedWingAndTheWingInfoSaysSo) {
    EXPECT_EQ(Switch(kNotOwned, 0), 1);
    EXPECT_EQ(Switch(std::numeric_limits<int>::min(), 0), 1);
    EXPECT_EQ(Switch(kOwned, 2), 1) << "no such state";
    EXPECT_EQ(Switch(kOwned, 0), 0);
    EXPECT_FALSE(WingAtWork(PlayerOf(player.userId), 3901));
    player.Ask("game", "update_wing_info");
    EXPECT_EQ(player.TakeOne("game_update_wing_info").At("udata").At("wing_effect_state").Int("13901"), 0);
    EXPECT_EQ(Switch(kOwned, 1), 0);
    EXPECT_TRUE(WingAtWork(PlayerOf(player.userId), 3901));
}

TEST_F(StandInWings, ATableSeesItsSeatChangeWing) {
    TestClient& mate = Join();
    player.Sit();
    mate.Sit();
    player.Call("dressWing", Json::Object({{"wingID", kOwned}}));
    const Json told = mate.TakeOne("game_dressWing");
    EXPECT_EQ(told.Int("wingID"), kOwned);
    EXPECT_EQ(told.Long("userId"), player.userId);
    // Taking the accepted answer first leaves only the refusal for the next TakeOne.
    EXPECT_EQ(player.TakeOne("game_dressWing").Int("code"), 0);
    player.Call("dressWing", Json::Object({{"wingID", kNotOwned}}));
    EXPECT_EQ(player.TakeOne("game_dressWing").Int("code"), 1);
    EXPECT_TRUE(mate.Take("game_dressWing").empty()) << "a refusal is the seat's own";
}

}  // namespace
}  // namespace reef::standin
