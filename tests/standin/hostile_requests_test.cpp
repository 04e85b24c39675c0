/*
 * Sends requests that the game's own screens would not offer and checks that they sell and pay
 * nothing, beside a few proper purchases that must go through. Purchases take two steps, an order
 * and then its payment, and the tests look at the code of the step that refused and at the
 * player's balance. Which products an account may buy depends on the shop rule in force when it
 * was made and on the player's present state. One further test checks that the fixture puts such
 * rules back.
 */
#include "standin/hall/store_catalogue.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

/// A client that names whatever it likes: products that nothing offers it, ids, counts and places out of range.
class StandInHostileRequests : public StandInTest {
protected:
    // Runs after the initialiser of player below, which has by then set the rule and joined.
    StandInHostileRequests() { Change(player.userId, R"({"conches": 5000, "gold": 1000000})"); }

    /// Orders and pays from conches; the code of whichever step refused, or 0.
    static int BuyWithConches(TestClient& client, std::string_view productId) {
        client.Ask("store_fish", "order_transaction", Json::Object({{"count", 1}, {"prodId", productId}}));
        const Json order = client.TakeOne("store_fish_order_transaction");
        // A refused order has no id to pay with, so the second step is left out and the first
        // one's code is returned.
        if (order.Int("code") != 0) return order.Int("code");
        client.Ask("store_fish", "buy",
                   Json::Object({{"count", 1}, {"prodId", productId}, {"orderId", order.String("orderId")}}));
        return client.TakeOne("store_fish_buy").Int("code");
    }

    /// An account's shop is chosen when the account is made.
    TestClient& player = [this]() -> TestClient& {
        SetRules("standin.store=old");
        return Join();
    }();
};

TEST_F(StandInHostileRequests, OffersSellOnlyWhileTheyStandForThePlayer) {
    const struct {
        std::string_view product, why;
    } kCases[] = {
        {"QV28TEXBRUPT0601", "the discount reel's pack, to a player who is not broke"},
        {"QV28TEXBRUPT1201", "its other pack"},
        {"QV28P000210201", "a newcomer's tier, to an account of the old shop"},
        {"QV28P000110102", "the new shop's first charge, to an account of the old shop"},
    };
    // Only a refusal is asked for, not a certain code, because either step may be the one that
    // refuses. The untouched 5000 below shows that neither took any money.
    for (const auto& c : kCases) EXPECT_NE(BuyWithConches(player, c.product), 0) << c.why;
    EXPECT_EQ(PlayerOf(player.userId).Count(kConches), 5000);
}

// Several tests may run in one process, and the next one must not inherit this one's rules.
TEST(StandInFixture, PutsBackTheRulesThatATestSet) {
    const auto store = [] {
        for (const Setting* setting : Settings::All())
            if (setting->Key() == "standin.store") return setting->Text();
        // If the key were not found, the text before and after would match by accident, but the
        // check for "new" in between would fail.
        return std::string("missing");
    };
    const std::string before = store();
    {
        // The test framework leaves TestBody pure virtual, so the local fixture has to define it
        // before it can be built by hand.
        struct NewShop : StandInTest {
            void TestBody() override { SetRules("standin.store=new"); }
        } test;
        // Called directly, without the framework's SetUp and TearDown. The rule therefore has to
        // be put back by the time the closing brace destroys the fixture.
        test.TestBody();
        ASSERT_EQ(store(), "new");
    }
    EXPECT_EQ(store(), before);
}

TEST_F(StandInHostileRequests, AnOfferSellsWhileItStands) {
    // The same product was refused while the player had 1000000 gold, so it is the empty purse
    // that makes the offer stand.
    Change(player.userId, R"({"gold": 0})");
    player.Ask("fish_benefits", "login");  // broke in the lobby: the discount reel's offer opens
    ASSERT_FALSE(player.Take("game_discount_gift_bkrpt").empty());
    EXPECT_EQ(BuyWithConches(player, "QV28TEXBRUPT0601"), 0);

    // Must come before Join, since the newcomer's shop is fixed at that moment; the fixture's own
    // player stays with the old one.
    SetRules("standin.store=new");
    TestClient& newcomer = Join();
    Change(newcomer.userId, R"({"conches": 500})");
    EXPECT_EQ(BuyWithConches(newcomer, "QV28P000110102"), 0);
    EXPECT_EQ(BuyWithConches(newcomer, "QV28P000210201"), 0);
    // Moves the creation back by 604800 seconds, a full week. The product tried next has not been
    // bought before, so an earlier purchase cannot be the reason for the refusal.
    Change(newcomer.userId, fmt::format(R"({{"created": {}}})", PlayerOf(newcomer.userId).created - 7 * 86400));
    EXPECT_NE(BuyWithConches(newcomer, "QV28P000310202"), 0) << "the tiers are the first week's";
}

TEST_F(StandInHostileRequests, TheProBoardsBallsSellThreeTimesADay) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BuyWithConches(player, "QV28BALL000101"), 0);
    EXPECT_NE(BuyWithConches(player, "QV28BALL000101"), 0);
    // Three sales at 50 leave 4850, so the refused fourth took nothing.
    EXPECT_EQ(PlayerOf(player.userId).Count(kConches), 5000 - 3 * 50);
}

TEST_F(StandInHostileRequests, ClaimsAndDrawsThatNothingEarnedPayNothing) {
    const struct {
        // The reply has its own column because its name does not always follow from the command
        // and action: match_reward, for one, is answered without the game_ prefix.
        std::string_view cmd, action, params, reply;
    } kCases[] = {
        {"game", "new_user_get_online_gift_reward", "{}", "game_room_user_online_gift_info"},
        {"game", "get_free_coin_rewards", R"({"type": 2})", "game_get_free_coin_rewards"},
        {"game", "get_free_coin_rewards", R"({"type": -1})", "game_get_free_coin_rewards"},
        {"game", "second_anniversary_lottery_lock_box_reward", R"({"index": 0})",
         "game_second_anniversary_lottery_lock_box_reward"},
        {"game", "second_anniversary_lottery_lock_box_reward", R"({"index": -1})",
         "game_second_anniversary_lottery_lock_box_reward"},
        {"game", "second_anniversary_lottery_reward", R"({"lottery_type": 2})",
         "game_second_anniversary_lottery_reward"},
        {"game", "second_anniversary_buy_egg", R"({"buyCount": -5})", "game_second_anniversary_buy_egg"},
        {"game", "buyFirecrackerByConch", R"({"buyCount": -5})", "game_buyFirecrackerByConch"},
        {"game", "hitNian", R"({"hitTimes": 100000, "hitType": "big"})", "game_hitNian"},
        {"egg_collect", "start_hatch", R"({"position": -1, "item_id": 13726})", "egg_collect_start_hatch"},
        {"egg_collect", "get_hatch_rewards", R"({"position": 1, "is_accelerate": 1})", "egg_collect_get_hatch_rewards"},
        {"egg_collect", "egg_synthesize", R"({"item_id1": 13732, "item_id2": 13732})", "egg_collect_egg_synthesize"},
        {"game", "lucky_card_flip", R"({"card": 99})", "game_lucky_card_flip"},
        {"game", "grow_up_fund_get_reward", R"({"drawType": 1, "growRewardType": 1, "wpId": "99999"})",
         "game_grow_up_fund_get_reward"},
        {"game", "new_year_checkin_reward", R"({"checkin_id": 99})", "game_new_year_checkin_reward"},
        {"game", "match_reward", R"({"instId": "20991231"})", "match_reward"},
        {"game", "monopoly_task_get", "{}", "game_monopoly_task_get"},
        {"machine_storm", "get_season_card_daily_reward", R"({"card_id": 1})",
         "machine_storm_get_season_card_daily_reward"},
    };
    for (const auto& c : kCases) {
        // Read anew for each case, so that a change is blamed on the request that made it and not
        // on the ones after it.
        const Goods before = PlayerOf(player.userId).goods;
        player.Ask(c.cmd, c.action, Json::Parse(c.params));
        // A request that was silently dropped would also leave the goods unchanged, so an answer
        // is demanded first.
        EXPECT_FALSE(player.Take(c.reply).empty()) << c.action << " " << c.params << " is answered";
        // Goods are compared for equality because a wrong result can go either way: a count of -5
        // multiplied by a price would add money instead of taking it.
        EXPECT_EQ(PlayerOf(player.userId).goods, before) << c.action << " " << c.params;
    }
}

}  // namespace
}  // namespace reef::standin
