/*
 * Follows a dragon through its stay at a table: shots at its pitons cost gold, its breath freezes
 * a seat that has no shelter, and its end clears the ice. The fixture seats one client, releases
 * the dragon and keeps the start and piton messages, from which the tests take the fish and piton
 * ids. The tests move the table on with Run, then compare the client's messages with the gold of
 * the stored player.
 */
#include <gmock/gmock.h>

#include "standin/table/schedule.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr int kWeapon = 2101;

class StandInIceDragon : public StandInTest {
protected:
    // The member initialisers have already joined the client when this body runs. The rules come
    // before Sit and Release so that robots, scheduled fish and chance catches stay out of the
    // gold sums below.
    StandInIceDragon() {
        SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=never");
        client.Sit();
        dragon = Release("icedrg_1508");
        Run(2);
        start = client.TakeOne("iceDrg_start");
        pitons = client.TakeOne("iceDrg_piton");
    }

    void ShootPiton(int pitonId) {
        client.Call("gchg",
                    Json::Object({{"gLv", kWeapon}, {"subAct", "shot"}, {"pitonId", pitonId}, {"wpId", kWeapon}}));
    }

    int64_t Gold() { return PlayerOf(client.userId).Count(101); }
    int64_t Multiple() {
        int64_t multiple = 0;
        // The multiple is read from the backend's own catalogue, so the expected gold follows the
        // weapon's table entry instead of a copied number.
        server->With([&](Backend& backend) { multiple = backend.catalogue.Multiple(kWeapon); });
        return multiple;
    }

    TestClient& client = Join();
    int dragon = 0;
    Json start, pitons;
};

TEST_F(StandInIceDragon, ShotsAtAPitonAreChargedAndTheBreakingOnePaysOnceAndShelters) {
    EXPECT_EQ(start.Int("fId"), dragon);
    EXPECT_EQ(pitons.Int("num"), 3);
    const int piton = pitons.Int("ptStartId");
    const int64_t gold = Gold(), multiple = Multiple();
    // Five shots leave the piton standing: each is accepted with reason 0, wins nothing and costs
    // one multiple.
    for (int i = 0; i < 5; ++i) ShootPiton(piton);
    std::vector<Json> shots = client.Take("iceDrg_shot");
    ASSERT_EQ(shots.size(), 5U);
    EXPECT_EQ(shots.back().Int("reason"), 0);
    EXPECT_EQ(shots.back().Int("chip"), 0);
    EXPECT_EQ(Gold(), gold - 5 * multiple);

    // The sixth shot breaks the piton. It is charged like the others, so the balance ends at -6 +
    // 40 = 34 multiples above the start.
    ShootPiton(piton);
    const Json broken = client.TakeOne("iceDrg_shot");
    EXPECT_EQ(broken.Int("seatId"), client.seat);
    EXPECT_EQ(broken.Int("chip"), 40 * multiple);
    EXPECT_EQ(client.TakeOne("iceDrg_shlt").Int("seatId"), client.seat);
    EXPECT_EQ(Gold(), gold - 6 * multiple + 40 * multiple);

    ShootPiton(piton);
    EXPECT_EQ(client.TakeOne("iceDrg_shot").Int("reason"), 1) << "a broken piton takes no shot";
    // An id far outside the dragon's three pitons gets the same refusal as a broken one.
    ShootPiton(piton + 100);
    EXPECT_EQ(client.TakeOne("iceDrg_shot").Int("reason"), 1);
    EXPECT_EQ(Gold(), gold - 6 * multiple + 40 * multiple) << "nor charges for one";

    // The shelter takes the first breath, and the second freezes the seat.
    Run(6);
    EXPECT_EQ(client.TakeOne("iceDrg_shltrmv").Int("seatId"), client.seat);
    EXPECT_TRUE(client.Take("iceDrg_frozen").empty());
    Run(9);
    EXPECT_EQ(client.TakeOne("iceDrg_frozen").Int("seatId"), client.seat);
}

TEST_F(StandInIceDragon, AFrozenSeatCannotFireOrShootUntilItThaws) {
    // No piton was broken here, so there is no shelter and the first breath freezes the seat at
    // once.
    Run(6);
    ASSERT_EQ(client.TakeOne("iceDrg_frozen").Int("seatId"), client.seat);
    const int64_t gold = Gold();
    client.Fire(1, kWeapon);
    EXPECT_EQ(client.TakeOne("fire_response").Int("reason"), 3);
    // Reason 3 is the answer to a frozen seat for cannon and piton alike, and neither attempt is
    // charged.
    ShootPiton(pitons.Int("ptStartId"));
    EXPECT_EQ(client.TakeOne("iceDrg_shot").Int("reason"), 3);
    EXPECT_EQ(Gold(), gold);

    Run(5);
    EXPECT_EQ(client.TakeOne("iceDrg_thaw").Int("seatId"), client.seat);
    Run(1);
    client.Fire(2, kWeapon);
    EXPECT_EQ(client.TakeOne("fire_response").Int("reason"), 0);
}

TEST_F(StandInIceDragon, TheIceGoesWithTheDragon) {
    SetRules("standin.catches=always");
    client.Fire(1, kWeapon);
    client.Hit(1, dragon);
    Run(1);
    EXPECT_EQ(client.TakeOne("iceDrg_end").Int("fId"), dragon) << "caught";
    ShootPiton(pitons.Int("ptStartId"));
    EXPECT_EQ(client.TakeOne("iceDrg_shot").Int("reason"), 1);

    const int next = Release("icedrg_1508");
    Run(6);
    EXPECT_EQ(client.TakeOne("iceDrg_start").Int("fId"), next);
    ASSERT_FALSE(client.Take("iceDrg_frozen").empty());
    // Scatter takes the dragon off the table without a catch, the other way for it to leave. The
    // seat is still frozen at this point, so the thaw must come from the dragon's going.
    server->With([&](Backend& backend) { Scatter(backend.State<Tables>().back(), {next}); });
    Run(1);
    EXPECT_EQ(client.TakeOne("iceDrg_thaw").Int("seatId"), client.seat) << "a frozen seat thaws when it has gone";
    EXPECT_EQ(client.TakeOne("iceDrg_end").Int("fId"), next);
}

}  // namespace
}  // namespace reef::standin
