/*
 * Covers two ways in which cards already in the book pay: spare copies are traded for prize draws,
 * and flash cards pay a prize once each. Holding writes an exact set of cards into a new guest's
 * notes, so the outcome can be worked out beforehand. Ask sends a request and takes its reply,
 * while Held and Worth read the player's record to show what was really taken or paid.
 */
#include <gmock/gmock.h>

#include "standin/data/player.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using testing::ElementsAre;

class StandInCardBookLeftovers : public StandInTest {
protected:
    StandInCardBookLeftovers() { SetRules("standin.robots=0\nstandin.schedule=none"); }

    TestClient& Holding(std::string_view cards) {
        TestClient& client = Join();
        // The cards are JSON text inserted as they stand, and doubled braces are fmt's way of
        // writing one. The text {"2011": 6} becomes {"notes": {"card_book": {"cards": {"2011":
        // 6}}}}.
        Change(client.userId, fmt::format(R"({{"notes": {{"card_book": {{"cards": {}}}}}}})", cards));
        return client;
    }

    static Json Ask(TestClient& client, std::string_view action, Json params = Json::Object()) {
        client.Ask("card_book", action, std::move(params));
        return client.TakeOne(fmt::format("card_book_{}", action));
    }

    int Held(const TestClient& client, int card) {
        return PlayerOf(client.userId).notes.At("card_book").At("cards").Int(std::to_string(card));
    }

    // Folds the possible prizes into one number, as the draw is random. It has no meaning as a
    // price and serves just to compare before with after.
    int64_t Worth(const TestClient& client) {
        const Player player = PlayerOf(client.userId);
        return player.Count(kGold) + player.Count(kDiamonds) * 1000 + player.Count(3101) + player.Count(3106);
    }
};

TEST_F(StandInCardBookLeftovers, SparesBecomeDrawsTakenFromTheMostPlentifulCardsAndNoCardLeavesTheBook) {
    // Seven spares: five of 2011, one of 2012 and one of a past season's 1034.
    TestClient& player = Holding(R"({"2011": 6, "2012": 2, "2013": 1, "1034": 2})");
    // A spare is a copy beyond the first: 5 + 1 + 0 + 1 = 7. At three to a draw that makes two
    // draws, with one spare left over.
    const Json info = Ask(player, "get_remaining_card_lottery_info");
    EXPECT_EQ(std::tuple(info.Int("code"), info.Int("spare_cards"), info.Int("per_draw"), info.Int("draws")),
              std::tuple(0, 7, 3, 2));
    EXPECT_EQ(info.At("board").Size(), size_t{6});

    // Three draws would need nine spares. Code 2 means too few spares, while code 1 below rejects
    // the number of draws itself.
    EXPECT_EQ(Ask(player, "remaining_card_lottery", Json::Object({{"times", 3}})).Int("code"), 2) << "two draws only";
    EXPECT_EQ(Ask(player, "remaining_card_lottery", Json::Object({{"times", 0}})).Int("code"), 1);
    EXPECT_EQ(Held(player, 2011), 6) << "a refusal takes nothing";

    const int64_t before = Worth(player);
    const Json drawn = Ask(player, "remaining_card_lottery", Json::Object({{"times", 2}}));
    ASSERT_EQ(drawn.Int("code"), 0);
    EXPECT_EQ(drawn.At("reward_index_list").Size(), size_t{2});
    EXPECT_GT(Worth(player), before) << "the prizes are paid";
    std::vector<int> used;
    for (const Json& card : drawn.At("used_cards").Elements()) used.push_back(card.AsInt());
    // Each card comes from the id with the most copies at that moment. Four go from 2011, taking
    // it from 6 to 2, where it ties with 2012 and 1034. The lowest id, 1034, gives the next, and
    // then 2011 wins its tie with 2012.
    EXPECT_THAT(used, ElementsAre(2011, 2011, 2011, 2011, 1034, 2011)) << "between ties, the lowest id first";
    EXPECT_EQ(std::tuple(Held(player, 2011), Held(player, 2012), Held(player, 2013), Held(player, 1034)),
              std::tuple(1, 2, 1, 1));
    // Six of the seven spares are used, and the one left is the second copy of 2012.
    EXPECT_EQ(std::tuple(drawn.Int("spare_cards"), drawn.Int("draws")), std::tuple(1, 0));
    EXPECT_EQ(Ask(player, "remaining_card_lottery").Int("code"), 2) << "one spare is no draw";
}

TEST_F(StandInCardBookLeftovers, EachFlashCardHeldPaysItsPrizeOnceAndTheClaimSurvivesARestart) {
    TestClient& player = Holding(R"({"2014": 1, "1024": 3, "2011": 1})");
    const Json info = Ask(player, "get_flash_card_collect_info");
    std::vector<std::tuple<int, int, int>> cards;
    // The middle value is a flag and not a count: 1024 is held three times and still shows 1.
    // Flash cards that are not held are listed too, and the ordinary 2011 is not.
    for (const Json& card : info.At("cards").Elements())
        cards.emplace_back(card.Int("card_id"), card.Int("owned"), card.Int("claimed"));
    EXPECT_THAT(cards, ElementsAre(std::tuple(1014, 0, 0), std::tuple(1024, 1, 0), std::tuple(1034, 0, 0),
                                   std::tuple(2014, 1, 0), std::tuple(2024, 0, 0), std::tuple(2034, 0, 0)));

    const auto claim = [&](int card) {
        return Ask(player, "get_flash_card_collected_reward", Json::Object({{"card_id", card}})).Int("code");
    };
    EXPECT_EQ(claim(2011), 1) << "no flash card";
    EXPECT_EQ(claim(2024), 4) << "not held";
    const int64_t diamonds = PlayerOf(player.userId).Count(kDiamonds);
    EXPECT_EQ(claim(2014), 0);
    EXPECT_EQ(PlayerOf(player.userId).Count(kDiamonds), diamonds + 20);
    EXPECT_EQ(claim(2014), 3) << "paid once";
    EXPECT_EQ(PlayerOf(player.userId).Count(kDiamonds), diamonds + 20);
    EXPECT_EQ(Held(player, 2014), 1) << "the card stays in the book";

    Kill();
    TestClient& again = clients.emplace_back(*server, LogInGuest("test-device-1"));
    // Index 3 is 2014, the fourth in the order checked above.
    EXPECT_EQ(Ask(again, "get_flash_card_collect_info").At("cards").At(3).Int("claimed"), 1);
    EXPECT_EQ(Ask(again, "get_flash_card_collected_reward", Json::Object({{"card_id", 2014}})).Int("code"), 3);
    // Claims are kept for each card apart, so 1024 still pays after 2014 has, though it belongs to
    // a past season.
    EXPECT_EQ(Ask(again, "get_flash_card_collected_reward", Json::Object({{"card_id", 1024}})).Int("code"), 0);
}

}  // namespace
}  // namespace reef::standin
