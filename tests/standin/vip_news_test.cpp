#include <gmock/gmock.h>

#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr char kConchPack[] = "QV28C003011103";  // 30 yuan

class StandInVipNews : public StandInTest {
protected:
    StandInVipNews() { SetRules("standin.robots=0\nstandin.schedule=none"); }

    /// Orders the pack and pays for it on the payment sheet.
    void Buy(TestClient& client, const Json& login) {
        client.Ask("store_fish", "order_transaction", Json::Object({{"count", 1}, {"prodId", kConchPack}}));
        const std::string order = client.TakeOne("store_fish_order_transaction").String("orderId");
        ASSERT_EQ(Call("open/v4/pay/confirm", {{"userId", login.String("userId")},
                                               {"token", login.String("token")},
                                               {"prodId", kConchPack},
                                               {"prodOrderId", order}})
                      .Int("code"),
                  0);
    }
};

TEST_F(StandInVipNews, TheTableHearsOfTheLevelThatAPaymentReaches) {
    const Json login = LogInGuest("buyer-device");
    TestClient& buyer = clients.emplace_back(*server, login);
    buyer.Sit();
    TestClient& neighbour = Join();
    neighbour.Sit();
    ASSERT_EQ(neighbour.tableId, buyer.tableId);
    // Dropping what sitting down brought leaves only the purchase's messages for the count below.
    neighbour.TakeKeys();

    Buy(buyer, login);
    const std::vector<Json> news = neighbour.Take("game_vip_level_up");
    ASSERT_EQ(news.size(), 1);
    EXPECT_EQ(news[0].Long("userId"), buyer.userId);
    // The level is compared with the record, so the check for more than 0 is needed to rule out
    // both staying at 0.
    EXPECT_EQ(news[0].Int("vipLevel"), PlayerOf(buyer.userId).vip);
    EXPECT_GT(news[0].Int("vipLevel"), 0);
}

}  // namespace
}  // namespace reef::standin
