#include <gmock/gmock.h>

#include "standin/data/player.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using testing::Each;
using testing::Ge;
using testing::Lt;
using testing::SizeIs;

class StandInCardBook : public StandInTest {
protected:
    StandInCardBook() { SetRules("standin.robots=0\nstandin.schedule=none"); }

    /// A new guest holding that many diamonds.
    TestClient& Guest(int diamonds, std::string_view notes = "{}") {
        TestClient& client = Join();
        Change(client.userId, fmt::format(R"({{"diamonds": {}, "notes": {}}})", diamonds, notes));
        return client;
    }

    static Json Ask(TestClient& client, std::string_view action, Json params = Json::Object()) {
        client.Ask("card_book", action, std::move(params));
        return client.TakeOne(fmt::format("card_book_{}", action));
    }

    static std::vector<int> CardsTold(TestClient& client) {
        std::vector<int> cards;
        for (const Json& told : client.Take("card_book_send_extra_card"))
            for (const Json& card : told.At("cards").Elements()) cards.push_back(card.AsInt());
        return cards;
    }

    static Json Book(TestClient& client, int season = 2) {
        return Ask(client, "get_card_book_info", Json::Object({{"season_ver", season}})).At("info");
    }
};

TEST_F(StandInCardBook, ABagIsPaidInDiamondsAndItsCardsJoinTheBookOfTheRunningSeasonOnly) {
    TestClient& poor = Guest(19);
    EXPECT_EQ(Ask(poor, "open_card_bag").Int("code"), 2);
    EXPECT_EQ(PlayerOf(poor.userId).Count(kDiamonds), 19);
    EXPECT_THAT(CardsTold(poor), SizeIs(0));

    TestClient& player = Guest(100);
    EXPECT_EQ(Ask(player, "open_card_bag", Json::Object({{"season_ver", 1}})).Int("code"), 5) << "a past season";
    EXPECT_EQ(Ask(player, "open_card_bag").Int("code"), 0);
    EXPECT_EQ(PlayerOf(player.userId).Count(kDiamonds), 80);
    const std::vector<int> cards = CardsTold(player);
    ASSERT_THAT(cards, SizeIs(3));
    EXPECT_THAT(cards, Each(Ge(2011)));
    EXPECT_THAT(cards, Each(Lt(2035)));

    const Json book = Book(player);
    int held = 0;
    for (const auto& [card, count] : book.At("user_card_info").Members()) held += count.AsInt();
    EXPECT_EQ(held, 3);
    int owned = 0;
    for (const Json& season : Ask(player, "get_main_view_info").At("info").Elements())
        if (season.Int("is_current_season") == 1) owned = season.Int("own_count");
    EXPECT_GE(owned, 1);
    EXPECT_LE(owned, 3);

    // Twenty bags a day at most.
    Change(player.userId, R"({"diamonds": 1000})");
    EXPECT_EQ(Ask(player, "open_card_bag", Json::Object({{"count", 19}})).Int("code"), 0);
    EXPECT_EQ(Ask(player, "open_card_bag").Int("code"), 6);
    EXPECT_EQ(PlayerOf(player.userId).Count(kDiamonds), 1000 - 19 * 20);
}

TEST_F(StandInCardBook, TheFlashDrawIsFreeOnceADayAndGivesACardThePlayerLacks) {
    // All of the season's cards but 2034.
    std::string cards;
    for (int group = 1; group <= 3; ++group)
        for (int place = 1; place <= 4; ++place)
            if (group * 10 + place != 34)
                cards += fmt::format(R"({}"{}": 1)", cards.empty() ? "" : ", ", 2000 + group * 10 + place);
    TestClient& player = Guest(5, fmt::format(R"({{"card_book": {{"cards": {{{}}}}}}})", cards));
    EXPECT_EQ(Book(player).At("flash_card_lottery_info").Int("free"), 1);
    EXPECT_EQ(Ask(player, "flash_card_lottery").Int("code"), 0);
    EXPECT_THAT(CardsTold(player), testing::ElementsAre(2034));
    EXPECT_EQ(PlayerOf(player.userId).Count(kDiamonds), 5) << "the first of the day is free";
    EXPECT_EQ(Book(player).At("flash_card_lottery_info").Int("free"), 0);
    EXPECT_EQ(Ask(player, "flash_card_lottery").Int("code"), 2) << "the second costs ten diamonds";
    EXPECT_THAT(CardsTold(player), SizeIs(0));
}

TEST_F(StandInCardBook, AFullGroupPaysOnceAndItsGeneralCardBecomesTheCardChosen) {
    TestClient& player =
        Guest(0, R"({"card_book": {"cards": {"2011": 1, "2012": 2, "2013": 1, "2014": 1, "2021": 1}}})");
    const auto claim = [&](int group) {
        return Ask(player, "check_card_group_collected", Json::Object({{"season_ver", 2}, {"group", group}}));
    };
    EXPECT_EQ(claim(2).Int("code"), 4) << "not complete";
    EXPECT_EQ(claim(7).Int("code"), 1);
    EXPECT_EQ(Ask(player, "use_general_card", Json::Object({{"card_id", 2022}})).Int("code"), 2) << "none held";
    EXPECT_EQ(Book(player).At("has_collected").Int("1"), 1);

    const int64_t gold = PlayerOf(player.userId).Count(kGold);
    EXPECT_EQ(claim(1).Int("code"), 0);
    EXPECT_EQ(PlayerOf(player.userId).Count(kGold), gold + 50'000);
    EXPECT_EQ(claim(1).Int("code"), 3) << "paid once";
    EXPECT_EQ(PlayerOf(player.userId).Count(kGold), gold + 50'000);

    const Json general = Ask(player, "use_general_card", Json::Object({{"card_id", 2022}}));
    EXPECT_EQ(general.Int("code"), 0) << "the group paid a general card";
    EXPECT_THAT(CardsTold(player), testing::ElementsAre(2022));
    EXPECT_EQ(Ask(player, "use_general_card", Json::Object({{"card_id", 2023}})).Int("code"), 2) << "used up";

    // The book survives a restart.
    Kill();
    TestClient& again = clients.emplace_back(*server, LogInGuest("test-device-1"));
    EXPECT_EQ(Book(again).At("has_collected").Int("1"), 2);
    EXPECT_EQ(Book(again).At("user_card_info").Int("2022"), 1);
    EXPECT_EQ(Ask(again, "check_card_group_collected", Json::Object({{"season_ver", 2}, {"group", 1}})).Int("code"), 3);
}

}  // namespace
}  // namespace reef::standin
