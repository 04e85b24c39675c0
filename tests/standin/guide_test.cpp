/*
 * Walks a new guest through the guide and checks the stored step and the wallet that the client
 * declares. The wallet travels with each committed step and again with the finishing request, and
 * it must be paid once whichever of the two leads to the payment.
 */
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

class StandInGuide : public StandInTest {
protected:
    StandInGuide() { Change(client.userId, R"({"exp": 0, "gold": 0, "diamonds": 0})"); }

    // Returns the step that the server wants next; 0 means the guide is done.
    int Commit(int step, int64_t gold = 9000) {
        const Json wallet = Json::Object({{"chip", gold}, {"diamond", 6}});
        client.Ask("game", "commit_user_guide_mission", Json::Object({{"missionId", step}, {"asset_info", wallet}}));
        return client.TakeOne("game_commit_user_guide_mission").Int("next_mission_id");
    }

    void Finish(int64_t gold, int64_t diamonds) {
        client.Ask("game", "new_user_guide_finish", Json::Object({{"chip", gold}, {"diamond", diamonds}}));
        client.Sync();
    }

    // Declared before client, which is built from it, and kept so that a test can connect the same
    // account again.
    const Json login = LogInGuest("newcomer");
    TestClient client{*server, login};
};

TEST_F(StandInGuide, TheStepNeverGoesBack) {
    EXPECT_EQ(Commit(10010), 10011);
    EXPECT_EQ(Commit(50011), 60010);
    // Jumping ahead to 50011 was accepted, but neither a lower step nor the unknown 99999 moves
    // the answer from 60010.
    EXPECT_EQ(Commit(20010), 60010);
    EXPECT_EQ(Commit(99999), 60010);
    EXPECT_EQ(Commit(80010), 0);
    EXPECT_EQ(Commit(10010), 0);
}

TEST_F(StandInGuide, TheDeclaredWalletIsBoundedAndPaidOnce) {
    Finish(1'000'000'000'000, -5);
    // This wallet is within bounds, so a second payment would show as 60100 gold and 5 diamonds.
    Finish(100, 5);
    const Player player = PlayerOf(client.userId);
    EXPECT_EQ(player.Count(kGold), 60000);
    EXPECT_EQ(player.Count(kDiamonds), 0);
    EXPECT_EQ(player.weapon, 2102);
}

TEST_F(StandInGuide, AnExperiencedPlayerIsPaidNothing) {
    Change(client.userId, R"({"exp": 1})");
    Finish(9000, 6);
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), 0);
}

TEST_F(StandInGuide, AWalletThatWasNeverAskedForIsPaidAtTheNextLogin) {
    Commit(80010, 12345);
    TestClient(*server, login).Sync();
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), 12345);
}

}  // namespace
}  // namespace reef::standin
