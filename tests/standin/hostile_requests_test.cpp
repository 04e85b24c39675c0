#include "standin/hall/store_catalogue.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

/// A client that names whatever it likes: products that nothing offers it, ids, counts and places out of range.
class StandInHostileRequests : public StandInTest {
protected:
    StandInHostileRequests() {
        SetRules("standin.store=old");
        Change(player.userId, R"({"conches": 5000, "gold": 1000000})");
    }

    /// Orders and pays from conches; the code of whichever step refused, or 0.
    static int BuyWithConches(TestClient& client, std::string_view productId) {
        client.Ask("store_fish", "order_transaction", Json::Object({{"count", 1}, {"prodId", productId}}));
        const Json order = client.TakeOne("store_fish_order_transaction");
        if (order.Int("code") != 0) return order.Int("code");
        client.Ask("store_fish", "buy",
                   Json::Object({{"count", 1}, {"prodId", productId}, {"orderId", order.String("orderId")}}));
        return client.TakeOne("store_fish_buy").Int("code");
    }

    TestClient& player = Join();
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
    for (const auto& c : kCases) EXPECT_NE(BuyWithConches(player, c.product), 0) << c.why;
    EXPECT_EQ(PlayerOf(player.userId).Count(kConches), 5000);
}

TEST_F(StandInHostileRequests, AnOfferSellsWhileItStands) {
    Change(player.userId, R"({"gold": 0})");
    player.Ask("fish_benefits", "login");  // broke in the lobby: the discount reel's offer opens
    ASSERT_FALSE(player.Take("game_discount_gift_bkrpt").empty());
    EXPECT_EQ(BuyWithConches(player, "QV28TEXBRUPT0601"), 0);

    SetRules("standin.store=new");
    TestClient& newcomer = Join();
    Change(newcomer.userId, R"({"conches": 500})");
    EXPECT_EQ(BuyWithConches(newcomer, "QV28P000110102"), 0);
    EXPECT_EQ(BuyWithConches(newcomer, "QV28P000210201"), 0);
    Change(newcomer.userId, fmt::format(R"({{"created": {}}})", PlayerOf(newcomer.userId).created - 7 * 86400));
    EXPECT_NE(BuyWithConches(newcomer, "QV28P000310202"), 0) << "the tiers are the first week's";
}

TEST_F(StandInHostileRequests, TheProBoardsBallsSellThreeTimesADay) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BuyWithConches(player, "QV28BALL000101"), 0);
    EXPECT_NE(BuyWithConches(player, "QV28BALL000101"), 0);
    EXPECT_EQ(PlayerOf(player.userId).Count(kConches), 5000 - 3 * 50);
}

}  // namespace
}  // namespace reef::standin
