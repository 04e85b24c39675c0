#include "activities/protocol/card_book.h"

#include <gmock/gmock.h>

#include "standin/data/player.h"
#include "tests/support/records.h"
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

    // Call it after the request that should give cards. It takes the waiting messages out, so a
    // second call reports just what came since, and an empty result means that no card was given.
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
    // One diamond short of a bag's price of 20, so the refusal must leave the 19 and send no card.
    TestClient& poor = Guest(19);
    EXPECT_EQ(Ask(poor, "open_card_bag").Int("code"), 2);
    EXPECT_EQ(PlayerOf(poor.userId).Count(kDiamonds), 19);
    EXPECT_THAT(CardsTold(poor), SizeIs(0));

    TestClient& player = Guest(100);
    EXPECT_EQ(Ask(player, "open_card_bag", Json::Object({{"season_ver", 1}})).Int("code"), 5) << "a past season";
    EXPECT_EQ(Ask(player, "open_card_bag").Int("code"), 0);
    // 100 - 20: the refused request for the past season cost nothing.
    EXPECT_EQ(PlayerOf(player.userId).Count(kDiamonds), 80);
    const std::vector<int> cards = CardsTold(player);
    ASSERT_THAT(cards, SizeIs(3));
    // An id is the season times 1000, plus the group times 10, plus the place, so the running
    // season's cards go from 2011 to 2034.
    EXPECT_THAT(cards, Each(Ge(2011)));
    EXPECT_THAT(cards, Each(Lt(2035)));

    const Json book = Book(player);
    // Copies are added up, not entries, since a bag may hold the same card twice.
    int held = 0;
    for (const auto& [card, count] : book.At("user_card_info").Members()) held += count.AsInt();
    EXPECT_EQ(held, 3);
    // Here different cards are counted, so three cards from one bag can give any number from 1 to
    // 3.
    int owned = 0;
    for (const Json& season : Ask(player, "get_main_view_info").At("info").Elements())
        if (season.Int("is_current_season") == 1) owned = season.Int("own_count");
    EXPECT_GE(owned, 1);
    EXPECT_LE(owned, 3);

    // Twenty bags a day at most.
    Change(player.userId, R"({"diamonds": 1000})");
    // With the bag opened earlier these nineteen make twenty. The next is refused with code 6
    // although 620 diamonds remain, so the day's limit is what stops it.
    EXPECT_EQ(Ask(player, "open_card_bag", Json::Object({{"count", 19}})).Int("code"), 0);
    EXPECT_EQ(Ask(player, "open_card_bag").Int("code"), 6);
    EXPECT_EQ(PlayerOf(player.userId).Count(kDiamonds), 1000 - 19 * 20);
}

TEST_F(StandInCardBook, TheFlashDrawIsFreeOnceADayAndGivesACardThePlayerLacks) {
    // All of the season's cards but 2034.
    std::string cards;
    // Three groups of four places make twelve cards, and leaving out group 3, place 4 gives
    // eleven. An empty string marks the first entry, which takes no comma before it.
    for (int group = 1; group <= 3; ++group)
        for (int place = 1; place <= 4; ++place)
            if (group * 10 + place != 34)
                cards += fmt::format(R"({}"{}": 1)", cards.empty() ? "" : ", ", 2000 + group * 10 + place);
    TestClient& player = Guest(5, fmt::format(R"({{"card_book": {{"cards": {{{}}}}}}})", cards));
    EXPECT_EQ(Book(player).At("flash_card_lottery_info").Int("free"), 1);
    EXPECT_EQ(Ask(player, "flash_card_lottery").Int("code"), 0);
    // With a single card missing the random draw has one possible result, which makes it testable.
    EXPECT_THAT(CardsTold(player), testing::ElementsAre(2034));
    EXPECT_EQ(PlayerOf(player.userId).Count(kDiamonds), 5) << "the first of the day is free";
    EXPECT_EQ(Book(player).At("flash_card_lottery_info").Int("free"), 0);
    EXPECT_EQ(Ask(player, "flash_card_lottery").Int("code"), 2) << "the second costs ten diamonds";
    EXPECT_THAT(CardsTold(player), SizeIs(0));
}

TEST_F(StandInCardBook, AFullGroupPaysOnceAndItsGeneralCardBecomesTheCardChosen) {
    // Group 1 is complete, 2011 to 2014, with 2012 held twice, while group 2 has its first card
    // alone.
    TestClient& player =
        Guest(0, R"({"card_book": {"cards": {"2011": 1, "2012": 2, "2013": 1, "2014": 1, "2021": 1}}})");
    const auto claim = [&](int group) {
        return Ask(player, "check_card_group_collected", Json::Object({{"season_ver", 2}, {"group", group}}));
    };
    EXPECT_EQ(claim(2).Int("code"), 4) << "not complete";
    EXPECT_EQ(claim(7).Int("code"), 1);
    EXPECT_EQ(Ask(player, "use_general_card", Json::Object({{"card_id", 2022}})).Int("code"), 2) << "none held";
    // The value for a group is 1 when it is full and unclaimed, and 2 once its reward has been
    // taken, as the check after the restart shows.
    EXPECT_EQ(Book(player).At("has_collected").Int("1"), 1);

    const int64_t gold = PlayerOf(player.userId).Count(kGold);
    EXPECT_EQ(claim(1).Int("code"), 0);
    EXPECT_EQ(PlayerOf(player.userId).Count(kGold), gold + 50'000);
    EXPECT_EQ(claim(1).Int("code"), 3) << "paid once";
    // Compared with the gold from before the first claim, so a second payment would show up here.
    EXPECT_EQ(PlayerOf(player.userId).Count(kGold), gold + 50'000);

    const Json general = Ask(player, "use_general_card", Json::Object({{"card_id", 2022}}));
    EXPECT_EQ(general.Int("code"), 0) << "the group paid a general card";
    EXPECT_THAT(CardsTold(player), testing::ElementsAre(2022));
    EXPECT_EQ(Ask(player, "use_general_card", Json::Object({{"card_id", 2023}})).Int("code"), 2) << "used up";

    // The book survives a restart.
    Kill();
    TestClient& again = clients.emplace_back(*server, LogInGuest("test-device-1"));
    EXPECT_EQ(Book(again).At("has_collected").Int("1"), 2);
    // The card made from the general card is stored like one that was drawn.
    EXPECT_EQ(Book(again).At("user_card_info").Int("2022"), 1);
    EXPECT_EQ(Ask(again, "check_card_group_collected", Json::Object({{"season_ver", 2}, {"group", 1}})).Int("code"), 3);
}

/// The pool's replies, read as the module reads them.
template <class Record>
Record Read(const Json& result) {
    // The records are read from a message that holds its content under "result", so the reply is
    // wrapped that way first.
    return ReadMessage<Record>(Json::Object({{"result", result}}));
}

TEST_F(StandInCardBook, TheWishPoolDrawsOnCoinsBoughtWithConchesAndGrantsTheWishEveryTenthDraw) {
    TestClient& player = Guest(0);
    const auto state = [&](Json params = Json::Object()) {
        // Not a pure read: passing specify_card_id also sets the wish, whereas a call without it
        // leaves the wish as it was.
        return Read<MsgWishPoolBaseInfo>(Ask(player, "get_conch_lottery_info", std::move(params)));
    };
    const auto draw = [&](int times) { return Ask(player, "conch_lottery_handler", Json::Object({{"times", times}})); };
    EXPECT_EQ(draw(1).Int("code"), 2) << "no coins";
    EXPECT_EQ(Ask(player, "conch_lottery_huanqu_to_wishing_coin", Json::Object({{"count", 12}})).Int("code"), 2)
        << "no conches";
    EXPECT_FALSE(state().weekLotteryRewardStates->empty());

    Change(player.userId, R"({"conches": 125})");
    const auto coins =
        Read<MsgWishPoolHuanquCoin>(Ask(player, "conch_lottery_huanqu_to_wishing_coin", Json::Object({{"count", 12}})));
    EXPECT_EQ(coins.huanquRewards->at(3500), 12);
    // A coin costs ten conches: 125 - 12 * 10 = 5.
    EXPECT_EQ(PlayerOf(player.userId).Count(kConches), 5);
    // Twelve coins are held by now, so it is the number of draws that is refused and not the
    // payment.
    EXPECT_EQ(draw(3).Int("code"), 1) << "one or ten at a time";
    EXPECT_EQ(state(Json::Object({{"specify_card_id", 1011}})).code, 1) << "a card of a past season";

    const MsgWishPoolBaseInfo wished = state(Json::Object({{"specify_card_id", 2034}}));
    EXPECT_EQ(wished.specifyCardId, 2034);
    EXPECT_FALSE(wished.specifyCardOwned);
    // Taken after the coins were bought, so the differences below come from the draws alone.
    const Player before = PlayerOf(player.userId);
    const Json ten = draw(10);
    ASSERT_EQ(ten.Int("code"), 0);
    const auto drawn = Read<MsgWishPoolLottery>(ten);
    ASSERT_THAT(drawn.giftItems, SizeIs(10));
    EXPECT_EQ(drawn.giftItems.back()._id, 2034) << "the tenth draw since the wish grants it";
    EXPECT_THAT(CardsTold(player), testing::Contains(2034));
    // What is not a card is paid.
    const Player after = PlayerOf(player.userId);
    // Adds up the prizes by item, since ten draws may give the same item several times. Other
    // names look like "item:13101", and cutting six characters removes the 1 after the colon as
    // well, leaving the item id 3101. Cards are left out because they go into the book and not
    // among the items.
    std::map<int, int64_t> paid;
    for (const Json& reward : ten.At("rewards").Elements())
        if (reward.String("name") != "card_book")
            paid[reward.String("name") == "user:chip"      ? kGold
                 : reward.String("name") == "user:diamond" ? kDiamonds
                                                           : std::stoi(reward.String("name").substr(6))] +=
                reward.Long("count");
    for (const auto& [item, count] : paid) EXPECT_EQ(after.Count(item) - before.Count(item), count) << item;

    const MsgWishPoolBaseInfo now = state();
    EXPECT_TRUE(now.specifyCardOwned);
    // Granting the wish starts its count again from 0. The ten draws also took ten of the twelve
    // coins and added ten each to the energy and to the week's count.
    EXPECT_EQ(now.specifyCardCounter, 0);
    EXPECT_EQ(now.wishCoinCount, 2);
    EXPECT_EQ(now.lotteryEnergy, 10);
    EXPECT_EQ(now.weekLotteryCount, 10);
    EXPECT_GT(now.weekEndInterval, 0);
    EXPECT_THAT(*now.weekLotteryRewardStates, testing::ElementsAre(1, 0, 0));

    // The week's first reward, once; the second is not reached; the energy composes at thirty.
    const auto week = [&](int id) {
        // Code 3 answers a reward already taken and 4 one whose number of draws has not been
        // reached.
        return Ask(player, "get_conch_lottery_week_reward", Json::Object({{"reward_id", id}}));
    };
    const int64_t gold = PlayerOf(player.userId).Count(kGold);
    EXPECT_EQ(Read<MsgWishPoolWeekReward>(week(1)).rewards->at(101), 50'000);
    EXPECT_EQ(PlayerOf(player.userId).Count(kGold), gold + 50'000);
    EXPECT_EQ(week(1).Int("code"), 3);
    EXPECT_EQ(week(2).Int("code"), 4);
    // The energy is 10 of the 30 needed.
    EXPECT_EQ(Ask(player, "conch_lottery_lucky_medal_huanqu").Int("code"), 2);
    EXPECT_EQ(PlayerOf(player.userId).Count(kGold), gold + 50'000);
}

}  // namespace
}  // namespace reef::standin
