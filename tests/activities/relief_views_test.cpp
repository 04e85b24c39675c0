/*
 * Checks the bankrupt stamps shown over the players' places at a table. The fixture first fills
 * the static Game state with two players and then loads the prefab, so the stamps start from that
 * table; afterwards events add or remove a stamp. Visibility is read by screen slot, while the
 * events speak of server seats.
 */
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "core/assets/asset.h"
#include "core/events/battle_events.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/world.h"
#include "tests/support/shell_fixture.h"

namespace reef {
namespace {

class ReliefStamps : public ShellFixture {
protected:
    static constexpr int kOwnSeat = 3, kOtherSeat = 1, kOtherUser = 20002;

    ReliefStamps() {
        const auto seat = [](int64_t userId, int number, int64_t gold) {
            auto player = std::make_shared<PlayerInfo>();
            player->userId = userId;
            player->seatId = number;
            player->gold = gold;
            return player;
        };
        Game::seatId = kOwnSeat;
        // The neighbour starts with 0 gold and so is already broke when the prefab loads; the own
        // player has 500.
        Game::players = std::make_shared<Players>(
            std::vector<Shared<PlayerInfo>>{seat(kUserId, kOwnSeat, 500), seat(kOtherUser, kOtherSeat, 0)});
        Game::playing = true;
        // The engine's count runs on across tests, so the starting value is taken before the load
        // and subtracted in Slams.
        slamsBefore = AudioEngine::TimesStarted("bankrupt_stamp");
        stamps = Asset::LoadPrefab(World::Find("main_canvas"), "ui_game", "bankrupt");
        Run(0.1f);
    }

    /// Which of the screen's four stamps show, by slot.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (int slot = 1; slot <= 4; ++slot) shown.push_back(stamps->Find("bp" + std::to_string(slot))->ActiveSelf());
        return shown;
    }

    /// The stamp's sounds since the table was laid.
    int Slams() const { return AudioEngine::TimesStarted("bankrupt_stamp") - slamsBefore; }

    ObjectRef stamps;
    int slamsBefore = 0;
};

// The own cannon is drawn at the bottom, so on a turned table the server's seats are not the screen's slots.
TEST_F(ReliefStamps, FollowTheServersSeatsOntoTheScreensSlots) {
    // With the own seat 3 in slot 1, the neighbour's seat 1 falls in slot 3, the third value here.
    EXPECT_THAT(Shown(), testing::ElementsAre(false, false, true, false)) << "the broke neighbour at the top";
    EXPECT_EQ(Slams(), 0) << "a stamp that was down as the table loaded is not heard";
    EventCenter::Trigger(Events::EVT_BANKRUPT, {kOwnSeat});
    Run(1);
    // The event alone brings the stamp down: the own player's gold is still 500.
    EXPECT_THAT(Shown(), testing::ElementsAre(true, false, true, false));
    EXPECT_EQ(Slams(), 1);
    EventCenter::Trigger(Events::PLAYER_LEAVE, {int64_t{kOtherUser}, kOtherSeat});
    EXPECT_THAT(Shown(), testing::ElementsAre(true, false, false, false));
    EventCenter::Trigger(Events::EVT_BANKRUPT, {7});
    EXPECT_THAT(Shown(), testing::ElementsAre(true, false, false, false)) << "no such seat";
}

}  // namespace
}  // namespace reef
