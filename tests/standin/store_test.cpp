/*
 * Tests buying from an order to its goods, along the two ways of paying. A purchase starts with
 * order_transaction, which gives an order id; a product priced in conches is then settled by the
 * client's buy request, and one priced in money by the payment sheet's confirmation. Exchanged
 * goods come in the buy reply, paid ones in a prod_delivery message. The tests repeat, mix and
 * misdirect these steps to show that an order pays once, then cover shared servers, member cards,
 * the gift shelf and the catalogue.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "standin/hall/store_catalogue.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using testing::Contains;
using testing::Not;

constexpr char kConchPack[] = "QV28C003011103";  // 30 yuan, 300 conches
constexpr char kGoldPack[] = "QV28G003002";      // 300 conches

class StandInStore : public StandInTest {
protected:
    // Expects the order to be accepted, so a test that looks for a refusal sends the request
    // itself.
    static std::string Order(TestClient& client, std::string_view productId) {
        client.Ask("store_fish", "order_transaction", Json::Object({{"count", 1}, {"prodId", productId}}));
        const Json order = client.TakeOne("store_fish_order_transaction");
        EXPECT_EQ(order.Int("code"), 0);
        return order.String("orderId");
    }

    // Hands back the whole reply, refused or not, because the callers judge its code.
    static Json Exchange(TestClient& client, std::string_view productId, std::string_view orderId) {
        client.Ask("store_fish", "buy", Json::Object({{"count", 1}, {"prodId", productId}, {"orderId", orderId}}));
        return client.TakeOne("store_fish_buy");
    }

    /// The payment sheet's confirmation; its code is 0 when the order was paid now.
    int Confirm(const Json& login, std::string_view orderId, std::string_view productId = kConchPack) {
        // The confirmation does not pass through a TestClient, so the login's user id and token
        // say who pays, and it can be sent while the player is away.
        return Call("open/v4/pay/confirm", {{"userId", login.String("userId")},
                                            {"token", login.String("token")},
                                            {"prodId", std::string(productId)},
                                            {"prodOrderId", std::string(orderId)}})
            .Int("code");
    }

    int64_t Conches(int userId) { return PlayerOf(userId).Count(kConches); }
};

TEST_F(StandInStore, AnExchangeIsPaidOnceAndAnsweredOnce) {
    TestClient& client = Join();
    Change(client.userId, R"({"conches": 500, "gold": 0})");
    const std::string order = Order(client, kGoldPack);

    const Json bought = Exchange(client, kGoldPack, order);
    EXPECT_EQ(bought.Int("code"), 0);
    EXPECT_EQ(bought.At("content2").Long("chip"), 315'000);
    // The goods were in the reply's content2, so no separate delivery may follow.
    EXPECT_THAT(client.TakeKeys(), Not(Contains("prod_delivery")));
    EXPECT_EQ(Conches(client.userId), 200);
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), 315'000);

    EXPECT_NE(Exchange(client, kGoldPack, order).Int("code"), 0) << "an order pays once";
    // The order itself is accepted; it is the buy request that is refused, since this pack is paid
    // for through Confirm.
    EXPECT_NE(Exchange(client, kConchPack, Order(client, kConchPack)).Int("code"), 0) << "money is not exchanged";
    // One conch short of the price of 300. The order is still given, and the refusal comes at the
    // exchange and leaves both balances as they were.
    Change(client.userId, R"({"conches": 299})");
    EXPECT_NE(Exchange(client, kGoldPack, Order(client, kGoldPack)).Int("code"), 0);
    EXPECT_EQ(Conches(client.userId), 299);
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), 315'000);
}

// The bag lists the conches under their item's id, and must follow them as the wallet does.
TEST_F(StandInStore, ConchesSpentReachTheBagAsWellAsTheWallet) {
    TestClient& client = Join();
    Change(client.userId, R"({"conches": 500})");
    // Clears the messages of the change above, so that the ones read below come from the purchase.
    client.TakeKeys();
    ASSERT_EQ(Exchange(client, kGoldPack, Order(client, kGoldPack)).Int("code"), 0);
    const std::vector<Json> changes = client.Take("chg");
    ASSERT_FALSE(changes.empty());
    // The last message holds the final balance, 500 - 300 = 200, which must be the same in the
    // wallet and in the bag.
    EXPECT_EQ(changes.back().At("ud").Int("conch"), 200);
    EXPECT_EQ(changes.back().At("itm").Int("item:10104"), 200);
}

TEST_F(StandInStore, APaymentIsConfirmedOnceForItsOwnerOnly) {
    // Logged in by hand instead of through Join, because Confirm needs the login's token.
    const Json login = LogInGuest("buyer-device"), stranger = LogInGuest("stranger-device");
    TestClient& client = clients.emplace_back(*server, login);
    client.TakeKeys();
    const std::string order = Order(client, kConchPack);

    // Both refusals must leave the order open, since the rightful confirmation after them still
    // has to pay it.
    EXPECT_NE(Confirm(stranger, order), 0);
    EXPECT_NE(Confirm(login, order, "QV28C000611101"), 0) << "the order is for another product";
    EXPECT_EQ(Confirm(login, order), 0);
    EXPECT_EQ(client.TakeOne("prod_delivery").String("orderId"), order);
    EXPECT_NE(Confirm(login, order), 0);
    EXPECT_TRUE(client.Take("prod_delivery").empty());
    EXPECT_EQ(Conches(client.userId), 300);

    const std::string exchange = Order(client, kGoldPack);
    EXPECT_NE(Confirm(login, exchange, kGoldPack), 0) << "what conches pay for is not paid for with money";
}

// A server that others share takes no player's word for a payment: it refuses orders for money or, when its operator
// says that purchases are free, grants them as they are ordered.
TEST_F(StandInStore, ASharedServerNeverTakesTheSheetsWordForAPayment) {
    const Json login = LogInGuest("buyer-device");
    std::string sheetOrder;
    {
        // The inner scope closes this client before the server is restarted; the order's id is
        // kept, to be tried again under each payment mode.
        TestClient client(*server, login);
        sheetOrder = Order(client, kConchPack);
    }
    // Returns the whole reply, as Order would fail on the refusal expected first.
    const auto order = [&](TestClient& client) {
        client.Ask("store_fish", "order_transaction", Json::Object({{"count", 1}, {"prodId", kConchPack}}));
        return client.TakeOne("store_fish_order_transaction");
    };

    Restart(Payments::Refused);
    // Each restart needs a new client, but the same login still serves.
    TestClient& buyer = clients.emplace_back(*server, login);
    buyer.TakeKeys();
    EXPECT_NE(Confirm(login, sheetOrder), 0) << "an order of the game's own server is not paid by the token either";
    EXPECT_EQ(order(buyer).Int("code"), 5);
    // Exactly the price of the gold pack, so the balance is back at 0 before the next restart.
    Change(buyer.userId, R"({"conches": 300})");
    EXPECT_EQ(Exchange(buyer, kGoldPack, Order(buyer, kGoldPack)).Int("code"), 0) << "conches still buy";
    EXPECT_EQ(PlayerOf(buyer.userId).vip, 0);

    Restart(Payments::Free);
    TestClient& friendly = clients.emplace_back(*server, login);
    friendly.TakeKeys();
    // No confirmation follows: the order's own reply is marked free, and the delivery comes with
    // it.
    const Json granted = order(friendly);
    EXPECT_EQ(granted.Int("code"), 0);
    EXPECT_EQ(granted.Int("free"), 1);
    EXPECT_EQ(friendly.TakeOne("prod_delivery").String("orderId"), granted.String("orderId"));
    EXPECT_NE(Confirm(login, sheetOrder), 0);
    // The balance was 0, so 300 is the one granted pack; had the old sheet order been paid too, it
    // would be 600.
    EXPECT_EQ(Conches(friendly.userId), 300);
}

TEST_F(StandInStore, APaymentMadeWhileAwayIsDeliveredOnceAtTheNextLogin) {
    const Json login = LogInGuest("buyer-device");
    std::string order;
    {
        TestClient client(*server, login);
        order = Order(client, kConchPack);
    }
    // Until the server has seen the link close.
    for (bool connected = true; connected; Run(0.05))
        server->With([&](Backend& backend) { connected = backend.LinkOf(login.Int("userId")); });
    // The order is paid with no link open, so the goods have to wait for the player.
    EXPECT_EQ(Confirm(login, order), 0);
    // The server goes down between payment and login, so the delivery has to come from what
    // outlasts it.
    Kill();

    TestClient back(*server, login);
    back.Ask("game", "vx3_prod_list");
    EXPECT_EQ(back.TakeOne("prod_delivery").String("orderId"), order);
    // The same request again must not bring the goods a second time.
    back.Ask("game", "vx3_prod_list");
    EXPECT_TRUE(back.Take("prod_delivery").empty());
    EXPECT_EQ(Conches(back.userId), 300);
}

TEST_F(StandInStore, AFirstChargeIsSoldOnceAndChangesTheHallsSwitches) {
    SetRules("standin.store=new");  // whose first charge is sold for conches
    TestClient& client = Join();
    Change(client.userId, R"({"conches": 100})");
    EXPECT_EQ(Exchange(client, "QV28P000110102", Order(client, "QV28P000110102")).Int("code"), 0);
    // The client did not ask for this data; the purchase sends it, once, with the changed switch.
    const auto data = client.Take("game_data");
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].At("gdata").Int("penny"), 1);

    // The second sale is already refused at the order, before any exchange.
    client.Ask("store_fish", "order_transaction", Json::Object({{"count", 1}, {"prodId", "QV28P000110102"}}));
    EXPECT_NE(client.TakeOne("store_fish_order_transaction").Int("code"), 0);
}

/// Each card holds its own days: a purchase adds them from the end of the one before, and each day's reward is paid
/// once, until the days run out.
TEST_F(StandInStore, AMemberCardPaysItsRewardOnceADayForItsDays) {
    constexpr int64_t kDayMs = 86'400'000;
    constexpr int kLock = 3101, kFreeze = 3102;
    struct Card {
        const char* productId;
        int conches, days;
        const char* claim;
        const char* info;
        Goods reward;
    };
    const Card cards[] = {
        {kMonthCardId, 300, 30, "member_daily_reward", "memberInfo", {{kGold, 20'000}, {kLock, 1}}},
        {kWeekCardId, 120, 7, "member_week_reward", "weekMemberInfo", {{kGold, 20'000}, {kLock, 5}, {kFreeze, 5}}},
    };
    for (const Card& card : cards) {
        SCOPED_TRACE(card.productId);
        // A new client for each card, so that neither card's days or rewards reach the other's
        // counts. The clock moved by the first card stays moved, which does no harm as each step
        // is counted from the current time.
        TestClient& client = Join();
        const auto claim = [&] {
            client.Ask("game", card.claim);
            return client.TakeOne(fmt::format("game_{}", card.claim)).Int("code");
        };
        const auto info = [&] {
            client.Ask("user_info", "");
            return client.TakeOne("user_info").At("udata").At(card.info);
        };
        // The order gold, lock, freeze is the one that the index below relies on.
        const auto counts = [&] {
            const Player player = PlayerOf(client.userId);
            return std::vector{player.Count(kGold), player.Count(kLock), player.Count(kFreeze)};
        };
        // Enough for the purchase and one renewal, 600 for the month card and 240 for the week
        // card, so the balance must end at 0.
        Change(client.userId, fmt::format(R"({{"conches": {}, "gold": 0}})", card.conches * 2));
        // The claim answers 2 without a running card, 1 when the day's reward is already taken and
        // 0 when it pays.
        EXPECT_EQ(claim(), 2) << "no card, no reward";
        EXPECT_FALSE(info().Bool("isMember"));

        EXPECT_EQ(Exchange(client, card.productId, Order(client, card.productId)).Int("code"), 0);
        EXPECT_EQ(info().Int("remainDays"), card.days);
        // Counted after the purchase, so that anything the purchase itself gives is not taken for
        // the daily reward.
        const std::vector<int64_t> before = counts();
        EXPECT_EQ(claim(), 0);
        EXPECT_FALSE(info().Bool("canCheckin"));
        EXPECT_EQ(claim(), 1) << "once a day";
        const std::vector<int64_t> after = counts();
        for (const auto& [item, count] : card.reward) {
            const size_t at = item == kGold ? 0 : item == kLock ? 1 : 2;
            EXPECT_EQ(after[at] - before[at], count) << item;
        }

        Clock::Simulate(Clock::NowMs() + kDayMs);
        EXPECT_TRUE(info().Bool("canCheckin"));
        // The month card goes from 30 days to 29, and the renewal makes that 59; the week card
        // goes from 7 to 6 and then to 13.
        EXPECT_EQ(info().Int("remainDays"), card.days - 1);
        EXPECT_EQ(Exchange(client, card.productId, Order(client, card.productId)).Int("code"), 0);
        EXPECT_EQ(info().Int("remainDays"), 2 * card.days - 1) << "a renewal adds to the days left";

        // Moves on by all the days left, 59 or 13, to the moment at which the card has run out.
        Clock::Simulate(Clock::NowMs() + (2 * card.days - 1) * kDayMs);
        EXPECT_FALSE(info().Bool("isMember"));
        EXPECT_EQ(claim(), 2);
        EXPECT_EQ(PlayerOf(client.userId).Count(kConches), 0);
    }
}

// The client asks for the pair's days once a month card is bought; the pair is not sold here, and its days stay 0.
TEST_F(StandInStore, ThePairOfMonthCardsIsAnsweredWithTheDaysOfBoth) {
    TestClient& client = Join();
    Change(client.userId, R"({"conches": 300})");
    ASSERT_EQ(Exchange(client, kMonthCardId, Order(client, kMonthCardId)).Int("code"), 0);
    client.Ask("game", "get_pairs_of_month_card_info");
    const Json result = client.TakeOne("game_get_pairs_of_month_card_info");
    EXPECT_EQ(result.Int("code"), 0);
    for (const char* card : {"big", "small"}) EXPECT_EQ(result.At("res").At(card).Int("remain_days"), 0) << card;
}

TEST_F(StandInStore, TheGiftShelfLimitsItsPackagesAndGivesTheFreeOneOnceADay) {
    TestClient& client = Join();
    // The clock stands on the same day for both requests, so the second must be refused.
    client.Ask("game", "gift_store_free_get", Json::Object({{"productId", "QV28GIFTSTORE12001"}}));
    EXPECT_EQ(client.TakeOne("game_gift_store_free_get").Int("code"), 0);
    client.Ask("game", "gift_store_free_get", Json::Object({{"productId", "QV28GIFTSTORE12001"}}));
    EXPECT_NE(client.TakeOne("game_gift_store_free_get").Int("code"), 0);
    client.Ask("game", "gift_store_free_get", Json::Object({{"productId", "QV28GIFTSTORE12209"}}));
    EXPECT_NE(client.TakeOne("game_gift_store_free_get").Int("code"), 0) << "a paid package is not free";

    client.Ask("game", "get_gift_store_shelves");
    bool crystals = false;
    // The answer comes under another name than the request, game_get_gift_store for
    // get_gift_store_shelves. The package claimed above must now be listed as sold out.
    for (const Json& package : client.TakeOne("game_get_gift_store").At("gift_list").Elements()) {
        crystals |= package.String("desc") == "锻造水晶";
        if (package.String("productId") == "QV28GIFTSTORE12001") {
            EXPECT_EQ(package.Int("soldOut"), 1);
        }
    }
    EXPECT_TRUE(crystals);
}

TEST_F(StandInStore, TheCatalogueHasEveryTypeAndPricesItsConchPacksByTheYuan) {
    std::set<int> types;
    for (const Product& product : StoreCatalogue::Products()) {
        types.insert(product.type);
        if (product.type == 2) {
            // A conch pack's price is in yuan and its number is the conches it holds.
            EXPECT_EQ(product.number, product.price * kConchesPerYuan) << product.id;
        }
    }
    // The set drops repeats, so this counts different types, not products.
    EXPECT_EQ(types.size(), 18u);
    for (const GiftPackage& package : StoreCatalogue::GiftShelf()) {
        // Stops the test if the package is missing, since the next line reads through the result
        // of Find.
        ASSERT_TRUE(StoreCatalogue::Find(package.id)) << package.id;
        // Here the catalogue's price is in conches, unlike a conch pack's, while the shelf keeps
        // the same price in yuan; the two must agree.
        EXPECT_EQ(StoreCatalogue::Find(package.id)->price, package.yuan * kConchesPerYuan) << package.id;
    }
}

}  // namespace
}  // namespace reef::standin
