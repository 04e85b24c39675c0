/*
 * Plays the season cards through the server: buying days, raising a card, claiming its daily
 * prize, and the ranking by points. Ask returns the code of an answer and keeps the whole of it in
 * a member for the checks that follow. The steps of the first test build on one another, since
 * what was spent, the level and the clock carry over from line to line.
 */
#include "engine/base/clock.h"
#include "engine/text/date_time.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using testing::ElementsAre;

class StandInSeasonCards : public StandInTest {
protected:
    // Only the rules are set here; each test joins its own player afterwards, when they already
    // hold.
    StandInSeasonCards() { SetRules("standin.robots=0\nstandin.schedule=none"); }

    /// The code of the answer to a request about card 2, the silver one.
    int Ask(TestClient& client, std::string_view action) {
        client.Ask("machine_storm", action, Json::Object({{"card_id", 2}}));
        last = client.TakeOne("machine_storm_" + std::string(action));
        return last.Int("code");
    }

    Json last;
};

// A card pays nothing and takes no raise until days are bought for it; then it pays once a day, its level times its
// prize, and every step is paid for in the wallet and earns season points.
TEST_F(StandInSeasonCards, ACardPaysOnceADayWhileItIsHeld) {
    TestClient& client = Join();
    // The first days cost 150 of the 200 conches and the first raise 100 of the 150 diamonds, so a
    // second try at either falls short and gets code 2.
    Change(client.userId, R"({"conches": 200, "diamonds": 150, "gold": 0})");
    EXPECT_EQ(Ask(client, "get_season_card_daily_reward"), 3) << "not held";
    EXPECT_EQ(Ask(client, "upgrade_season_card"), 3);
    EXPECT_EQ(Ask(client, "increase_season_card_time"), 0);
    EXPECT_EQ(last.Long("left"), 7 * kSecondsPerDay);
    EXPECT_EQ(Ask(client, "increase_season_card_time"), 2) << "50 conches left of the 150";
    EXPECT_EQ(Ask(client, "upgrade_season_card"), 0);
    EXPECT_EQ(last.Int("level"), 2);
    EXPECT_EQ(Ask(client, "upgrade_season_card"), 2) << "50 diamonds left of the 240";
    EXPECT_EQ(Ask(client, "get_season_card_daily_reward"), 0);
    EXPECT_EQ(last.At("rewards").Dump(), R"([{"name":"user:chip","count":100000},{"name":"user:diamond","count":4}])");
    EXPECT_EQ(Ask(client, "get_season_card_daily_reward"), 4) << "claimed today";
    // Points come from the three steps that went through, the days, the raise and the claim; the
    // refused tries in between add none.
    EXPECT_EQ(last.Int("score"), 20 + 50 + 20);

    const Player player = PlayerOf(client.userId);
    EXPECT_EQ(player.Count(kConches), 50);
    EXPECT_EQ(player.Count(kDiamonds), 150 - 100 + 4);
    EXPECT_EQ(player.Count(kGold), 100000);

    Clock::Advance(kSecondsPerDay);
    EXPECT_EQ(Ask(client, "get_season_card_daily_reward"), 0) << "the next day";
    // With the day before, seven days have passed since the purchase, so the card is no longer
    // held and the claim gets code 3, as it did at the start.
    Clock::Advance(6 * kSecondsPerDay);
    EXPECT_EQ(Ask(client, "get_season_card_daily_reward"), 3) << "the week is over";
    EXPECT_EQ(Ask(client, "increase_season_card_time"), 2);
    // Asked without the helper, which is fixed to card 2.
    client.Ask("machine_storm", "upgrade_season_card", Json::Object({{"card_id", 9}}));
    EXPECT_EQ(client.TakeOne("machine_storm_upgrade_season_card").Int("code"), 1) << "no such card";
}

TEST_F(StandInSeasonCards, ThePlayerIsRankedByPointsAmongTheHouse) {
    TestClient& client = Join();
    const auto ranking = [&] {
        client.Ask("machine_storm", "get_season_card_rank_list");
        return client.TakeOne("machine_storm_get_season_card_rank_list");
    };
    Json list = ranking();
    EXPECT_EQ(list.At("mine").Int("rank"), 0) << "no points, no place";
    EXPECT_EQ(list.At("list").Size(), 5u);
    // A score of 500 falls between 720 and 430, so the player takes place 3 and the list grows
    // from five rows to six.
    Change(client.userId, R"({"notes": {"season_cards": {"score": 500}}})");
    list = ranking();
    EXPECT_EQ(list.At("mine").Int("rank"), 3);
    std::vector<int> scores;
    for (const Json& row : list.At("list").Elements()) scores.push_back(row.Int("score"));
    EXPECT_THAT(scores, ElementsAre(960, 720, 500, 430, 260, 90));

    client.Ask("machine_storm", "get_season_card_info");
    const Json info = client.TakeOne("machine_storm_get_season_card_info");
    EXPECT_EQ(info.At("cards").Size(), 3u);
    EXPECT_EQ(info.Int("score"), 500);
}

}  // namespace
}  // namespace reef::standin
