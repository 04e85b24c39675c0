/*
 * Plays the card games of a table: a boss drops a card for its room, a card starts a game, picks
 * open places in it, and the winnings are paid when it ends. Seated prepares a rich, high-level
 * player with chosen notes, and Play and Pick send the steps. The standin.mini_games rule decides
 * which game a card opens. The tests follow the replies' running totals and check that the gold
 * moves once, at the end or when the player leaves.
 */
#include <gmock/gmock.h>

#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr int kMermaid = 8101, kChests = 8201;
constexpr int kCardEntry = 4;
constexpr int kMultiple = 300;  // of the cannon 2114

class StandInMiniGame : public StandInTest {
protected:
    // Certain catches make a single hit enough to take the clownfish and the boss.
    StandInMiniGame() { SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=always"); }

    TestClient& Seated(std::string_view notes = "{}") {
        TestClient& client = Join();
        Change(client.userId, R"({"level": 100, "gold": 500000, "weapon": 2114})");
        // The notes are pasted in as JSON text, and the doubled braces are fmt's escape for
        // literal ones. This happens before Sit because the card count is announced to the player
        // on sitting down.
        Change(client.userId, fmt::format(R"({{"notes": {}}})", notes));
        client.Sit();
        return client;
    }

    static void Play(TestClient& client, std::string_view step, Json params = Json::Object()) {
        // The step travels inside the parameters as subAction, so one call name serves start, draw
        // and spin.
        client.Call("miniGame", params.Set("subAction", step));
    }

    static Json Pick(TestClient& client, std::string_view loc, int cardId) {
        Play(client, "draw", Json::Object({{"loc", loc}, {"cardId", cardId}}));
        return client.TakeOne("miniGame_draw");
    }

    int64_t Gold(const TestClient& client) { return PlayerOf(client.userId).Count(kGold); }
    int Cards(const TestClient& client) {
        // Cards are counted by room in the notes. A player who has had no card may have no such
        // object, which counts as 0.
        const Json cards = PlayerOf(client.userId).notes.Get("mini_game_cards");
        return cards.IsObject() ? cards.Int("28001") : 0;
    }

    static int Shown(const Json& caught, int item) {
        // Adds up the entries with this item, so a gain split over several entries is still
        // counted in full.
        int count = 0;
        for (const Json& entry : caught.At("gain").Elements())
            if (entry.Int("itemId") == item) count += entry.Int("count");
        return count;
    }
};

TEST_F(StandInMiniGame, OnlyBossesDropCardsAndTheyBelongToTheirRoom) {
    TestClient& client = Seated();
    EXPECT_EQ(client.TakeOne("miniGame_info").Int("cardNum"), 0);
    const int clownfish = Release("tide_1"), boss = Release("boss_1542");
    client.Fire(1, 2114);
    client.Hit(1, clownfish);
    // Nothing is awaited from the clownfish's catch, so Sync lets the server handle the hit before
    // the stored cards are read.
    client.Sync();
    EXPECT_EQ(Cards(client), 0);
    client.Fire(2, 2114);
    client.Hit(2, boss);
    EXPECT_EQ(Shown(client.TakeOne("catch_boss"), kCardEntry), 1);
    EXPECT_EQ(Cards(client), 1);
    EXPECT_EQ(PlayerOf(client.userId).Count(kCardEntry), 0) << "a card is no bag item";

    client.Sit(28002);
    const Json elsewhere = client.TakeOne("miniGame_info");
    // The card earned in room 28001 neither shows nor starts a game in 28002, and it is there
    // again on return.
    EXPECT_EQ(std::tuple(elsewhere.Int("roomId"), elsewhere.Int("cardNum")), std::tuple(28002, 0));
    Play(client, "start");
    EXPECT_EQ(client.TakeOne("mini_game_start").Int("reason"), 1) << "the card waits in its own room";
    client.Sit(28001);
    EXPECT_EQ(client.TakeOne("miniGame_info").Int("cardNum"), 1);
}

// The mermaid's coins: each position once, as text, until the second witch; the total is paid with the last answer.
TEST_F(StandInMiniGame, TheMermaidsCoinsPayTheirTotalWhenTheSecondWitchEndsTheGame) {
    SetRules("standin.mini_games=1");
    TestClient& client = Seated(R"({"mini_game_cards": {"28001": 1}})");
    // Clears away what sitting down sent, including a miniGame_info that still counted one card.
    // The last check of this test wants the later message.
    client.TakeKeys();
    Play(client, "start");
    const Json start = client.TakeOne("mini_game_start");
    EXPECT_EQ(std::tuple(start.Int("reason"), start.Int("cardId"), start.Int("multi")),
              std::tuple(0, kMermaid, kMultiple));
    // The card is spent at the start of the game, not at its end, so a second start finds none.
    EXPECT_EQ(Cards(client), 0);
    Play(client, "start");
    EXPECT_EQ(client.TakeOne("mini_game_start").Int("reason"), 1);

    const int64_t before = Gold(client);
    // Positions run from 0 to 11 and must be written plainly: 12 is one past the end, and 007 is
    // refused for its leading zeros.
    for (const std::string bad : {"12", "-1", "x", "", "007"})
        EXPECT_EQ(Pick(client, bad, kMermaid).Int("reason"), 4) << bad;
    // The position is valid but the card is not. The refusal opens nothing, since the loop below
    // still opens position 0.
    EXPECT_EQ(Pick(client, "0", kChests).Int("reason"), 3) << "another game's card";

    int64_t total = 0;
    int witches = 0, picks = 0;
    Json last;
    // Twelve positions bound the loop, and the second witch normally leaves it earlier through
    // isEnd. For example, wins of 600, 0, 900 and 0 give totals of 600, 600, 1500 and 1500, and
    // 1500 is paid.
    for (int loc = 0; loc < 12; ++loc) {
        last = Pick(client, std::to_string(loc), kMermaid);
        ASSERT_EQ(last.Int("reason"), 0);
        ++picks;
        EXPECT_EQ(last.Int("loc"), loc);
        const int kind = last.Int("reward");
        EXPECT_THAT(kind, testing::AnyOf(1, 2, 3));
        if (kind == 3) ++witches;
        // Compares two conditions, so it fails both for a witch that pays and for another coin
        // that doesn't.
        EXPECT_EQ(last.Long("win") == 0, kind == 3) << "a witch pays nothing, the others something";
        EXPECT_EQ(last.Long("win") % kMultiple, 0);
        total += last.Long("win");
        EXPECT_EQ(last.Long("totalWin"), total);
        // The break stands before the next two checks because they hold only while the game runs:
        // the final pick has already paid the gold and closed the game.
        if (last.Int("isEnd") == 1) break;
        EXPECT_EQ(Gold(client), before) << "paid only at the end";
        EXPECT_EQ(Pick(client, std::to_string(loc), kMermaid).Int("reason"), 5) << "a coin opens once";
    }
    EXPECT_EQ(witches, 2);
    EXPECT_EQ(last.Int("isEnd"), 1);
    EXPECT_LE(picks, 12);
    EXPECT_EQ(Gold(client), before + total);
    // After the end the answer is 3, as for a wrong card, and no longer the 5 of an opened coin.
    EXPECT_EQ(Pick(client, "11", kMermaid).Int("reason"), 3) << "the game is over";
    EXPECT_EQ(client.TakeOne("miniGame_info").Int("cardNum"), 0) << "the dock hears what is left";
}

// The chests: one is opened and ends the picking with the end flag; the spin multiplies its stake and pays once.
TEST_F(StandInMiniGame, TheWheelMultipliesTheOpenedChestsStake) {
    SetRules("standin.mini_games=2");
    TestClient& client = Seated(R"({"mini_game_cards": {"28001": 2}})");
    TestClient& neighbour = Seated();
    client.TakeKeys();
    Play(client, "start");
    EXPECT_EQ(client.TakeOne("mini_game_start").Int("cardId"), kChests);
    EXPECT_EQ(neighbour.TakeOne("mini_game_start").Int("seatId"), client.seat) << "the table hears of the start";
    Play(client, "spin", Json::Object({{"cardId", kChests}}));
    // A spin needs a stake, which only an opened chest provides.
    EXPECT_NE(client.TakeOne("miniGame_spin").Int("reason"), 0) << "no chest is open yet";
    EXPECT_EQ(Pick(client, "5", kChests).Int("reason"), 4) << "five chests";

    const int64_t before = Gold(client);
    const Json chest = Pick(client, "2", kChests);
    EXPECT_EQ(chest.Int("isEnd"), 1);
    EXPECT_THAT(chest.Int("reward"), testing::AnyOf(30, 40, 80, 100, 150));
    // The stake is the chest's number times the cannon's multiple: 40 gives 40 * 300 = 12,000.
    EXPECT_EQ(chest.Long("win"), int64_t{chest.Int("reward")} * kMultiple);
    EXPECT_EQ(chest.Long("totalWin"), chest.Long("win"));
    EXPECT_EQ(Pick(client, "3", kChests).Int("reason"), 5) << "one chest a game";
    // The chest's win is merely the stake so far, and no gold moves until the spin.
    EXPECT_EQ(Gold(client), before);

    Play(client, "spin", Json::Object({{"cardId", kChests}}));
    const Json spin = client.TakeOne("miniGame_spin");
    // The multipliers by sector, as the reply names only the sector. Sector 4 turns a stake of
    // 12,000 into 120,000.
    const std::vector<int> wheel{2, 3, 5, 2, 10, 4};
    ASSERT_EQ(spin.Int("reason"), 0);
    const int sector = spin.Int("reward");
    // Has to hold before the sector is used as an index into the wheel below.
    ASSERT_TRUE(sector >= 0 && sector < 6);
    EXPECT_EQ(spin.Long("totalWin"), chest.Long("win") * wheel.at(static_cast<size_t>(sector)));
    // Here win is what the spin added to the stake, while totalWin is the whole payment: 120,000 -
    // 12,000 = 108,000 in the same example.
    EXPECT_EQ(spin.Long("win"), spin.Long("totalWin") - chest.Long("win"));
    EXPECT_EQ(Gold(client), before + spin.Long("totalWin"));
    Play(client, "spin", Json::Object({{"cardId", kChests}}));
    EXPECT_EQ(client.TakeOne("miniGame_spin").Int("reason"), 3) << "a spin pays once";
    // Two cards were given and one game started, so one is left.
    EXPECT_EQ(Cards(client), 1);
}

TEST_F(StandInMiniGame, AGameLeftUnfinishedIsPaidAsItStands) {
    SetRules("standin.mini_games=2");
    TestClient& client = Seated(R"({"mini_game_cards": {"28001": 1}})");
    client.TakeKeys();
    Play(client, "start");
    // The start must have been handled before the gold is read as the base.
    client.Sync();
    const int64_t before = Gold(client);
    const int64_t stake = Pick(client, "0", kChests).Long("win");
    // The chest is open but not spun. Leaving pays the bare stake, without a multiplier.
    client.Ask("table_call", "leave", Json::Object({{"seatId", client.seat}, {"tableId", client.tableId}}));
    client.Sync();
    EXPECT_EQ(Gold(client), before + stake);
    // The unfinished game has to go from the notes as well, so that it can't be paid again.
    EXPECT_FALSE(PlayerOf(client.userId).notes.Has("mini_game"));
}

}  // namespace
}  // namespace reef::standin
