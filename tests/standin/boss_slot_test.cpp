/*
 * Follows the slot spins that a caught boss grants, from the catch through single and tenfold
 * spins to refusals and a server restart. The fixture switches off robots and the schedule and
 * makes catches certain, so the client's own shots decide the count. CatchBoss earns five spins at
 * a time, Spin uses them, and the player's record confirms the payment.
 */
#include <gmock/gmock.h>

#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

class StandInBossSlot : public StandInTest {
protected:
    // The members below are initialised before this body runs, so the client has already joined
    // when the rules are set, and it sits down under them.
    StandInBossSlot() {
        SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=always");
        client.Sit();
    }

    /// A boss caught by the client's seat, and the spins that it left the player.
    int CatchBoss() {
        const int boss = Release("boss_1501");
        Run(4);
        // The number goes up before the shot, so a second catch in one test uses a fresh bullet,
        // and the hit names the bullet just fired.
        client.Fire(++bullet);
        client.Hit(bullet, boss);
        return client.TakeOne("game_getBossSlotLeftTimes").Int("leftTimes");
    }

    Json Spin(std::string_view action, std::string_view reply) {
        client.Ask("game", action);
        return client.TakeOne(reply);
    }

    TestClient& client = Join();
    int bullet = 0;
};

TEST_F(StandInBossSlot, ABossGrantsSpinsThatEachPayOnceByTheirWeightedReward) {
    client.Ask("game", "getBossSlotLeftTimes");
    EXPECT_EQ(client.TakeOne("game_getBossSlotLeftTimes").Int("leftTimes"), 0);
    EXPECT_EQ(CatchBoss(), 5);
    // Taken after the catch, so that whatever the catch itself paid stays out of the difference
    // measured for the spin.
    const int64_t gold = PlayerOf(client.userId).Count(101), diamonds = PlayerOf(client.userId).Count(102);

    const Json spin = Spin("getBossSlotRewards", "game_getBossSlotRewards");
    EXPECT_EQ(spin.Int("code"), 0);
    const Json res = spin.At("res");
    EXPECT_EQ(res.Int("leftTimes"), 4);
    EXPECT_THAT(res.Int("rewardId"), testing::AllOf(testing::Ge(0), testing::Le(6)));
    ASSERT_EQ(res.At("reward").Size(), 1U);
    const Json won = res.At("reward").At(size_t{0});
    const Player player = PlayerOf(client.userId);
    // The reward is drawn by weight, so any of the kinds may come up and each needs its own check.
    if (won.String("name") == "user:chip") {
        int64_t multiple = 0;
        // The catalogue is read inside With and the result carried out through the captured
        // variable, which must be filled before it serves as the divisor below.
        server->With([&](Backend& backend) { multiple = backend.catalogue.Multiple(player.weapon); });
        EXPECT_EQ(won.Long("count") % multiple, 0) << "gold comes in multiples of the catching cannon's";
        EXPECT_EQ(player.Count(101), gold + won.Long("count"));
    } else if (won.String("name") == "user:diamond") {
        EXPECT_EQ(player.Count(102), diamonds + won.Long("count"));
    } else {
        EXPECT_THAT(won.String("name"), testing::AnyOf("item:13101", "item:13102"));
    }
    client.Ask("game", "getBossSlotLeftTimes");
    EXPECT_EQ(client.TakeOne("game_getBossSlotLeftTimes").Int("leftTimes"), 4);
}

TEST_F(StandInBossSlot, RefusesASpinWithoutSpinsAndTenWithFewerThanTen) {
    const Json none = Spin("getBossSlotRewards", "game_getBossSlotRewards");
    EXPECT_EQ(none.Int("code"), 1);
    EXPECT_EQ(none.At("res").At("reward").Size(), 0U);
    EXPECT_EQ(CatchBoss(), 5);
    const int64_t gold = PlayerOf(client.userId).Count(101);
    const Json few = Spin("getBossMutipleSlotRewards", "game_getBossMutipleSlotRewards");
    EXPECT_EQ(few.Int("code"), 1);
    // Five spins are not used up as part of a ten: the request is met in full or not at all.
    EXPECT_EQ(few.At("res").Int("leftTimes"), 5);
    EXPECT_EQ(PlayerOf(client.userId).Count(101), gold) << "a refusal pays nothing and spends nothing";

    // Spins add up over catches, 5 + 5, which is exactly enough for the tenfold spin and leaves 0.
    EXPECT_EQ(CatchBoss(), 10);
    const Json ten = Spin("getBossMutipleSlotRewards", "game_getBossMutipleSlotRewards");
    EXPECT_EQ(ten.Int("code"), 0);
    EXPECT_EQ(ten.At("res").Int("leftTimes"), 0);
    EXPECT_EQ(ten.At("res").At("rewards").Size(), 10U);
    EXPECT_EQ(Spin("getBossSlotRewards", "game_getBossSlotRewards").Int("code"), 1) << "the spins are spent";
}

TEST_F(StandInBossSlot, TheSpinsOutliveARestart) {
    EXPECT_EQ(CatchBoss(), 5);
    Kill();
    // Logging in under the first guest's device name brings back that account, where another Join
    // would make a new guest.
    TestClient& again = clients.emplace_back(*server, LogInGuest("test-device-1"));
    again.TakeKeys();
    again.Ask("game", "getBossSlotLeftTimes");
    EXPECT_EQ(again.TakeOne("game_getBossSlotLeftTimes").Int("leftTimes"), 5);
}

}  // namespace
}  // namespace reef::standin
