/*
 * Checks two promises about the shop: an account keeps the store variant in force when it was
 * made, and a cannon skin can be worn only after its purchase. Rules are switched between joins to
 * tell settings fixed on the account from those read afresh. The purchase goes through the order
 * and buy requests, and the skin is tried before and after it.
 */
#include <gmock/gmock.h>

#include "standin/hall/profile.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

class StandInFirstCharge : public StandInTest {
protected:
    static Json HallSwitches(TestClient& client) {
        client.Ask("game", "data", Json::Object({{"gameId", kHallGameId}}));
        return client.TakeOne("game_data").At("gdata");
    }

    static Json ChangeSkin(TestClient& client, int skin) {
        client.Ask("game", "chgGunCrg", Json::Object({{"crgId", skin}}));
        return client.TakeOne("game_chgGunCrg");
    }
};

TEST_F(StandInFirstCharge, AnAccountKeepsTheShopThatItWasMadeWith) {
    TestClient& old = Join();
    SetRules("standin.store=new");
    TestClient& fresh = Join();
    // Set after both accounts exist. The store variant must ignore this change, while penny_type
    // must follow it even for the older account.
    SetRules("standin.store=old\nstandin.penny_type=1");

    const Json oldShop = HallSwitches(old), newShop = HallSwitches(fresh);
    EXPECT_EQ(oldShop.Int("isNewStoreOpen"), 0);
    EXPECT_EQ(oldShop.Int("isNewRechargeOpen"), 0);
    EXPECT_EQ(oldShop.Int("penny_type"), 1);
    EXPECT_EQ(newShop.Int("isNewStoreOpen"), 1) << "the setting at the account's making holds";
    EXPECT_EQ(newShop.Int("isNewRechargeOpen"), 1);
}

TEST_F(StandInFirstCharge, TheFirstChargesCannonIsWornOnlyOnceOwned) {
    SetRules("standin.store=new");  // whose first charge is sold for conches
    TestClient& client = Join();
    EXPECT_NE(ChangeSkin(client, 100).Int("reason"), 0);
    // A refusal must also leave the worn skin alone, not merely report a reason.
    EXPECT_EQ(PlayerOf(client.userId).skin, 1);

    Change(client.userId, R"({"conches": 10})");
    // Buying takes two steps: the order yields an id, and the buy request must carry that id with
    // the same product and count.
    client.Ask("store_fish", "order_transaction", Json::Object({{"count", 1}, {"prodId", "QV28P000110102"}}));
    const std::string orderId = client.TakeOne("store_fish_order_transaction").String("orderId");
    client.Ask("store_fish", "buy", Json::Object({{"count", 1}, {"prodId", "QV28P000110102"}, {"orderId", orderId}}));
    EXPECT_EQ(client.TakeOne("store_fish_buy").Int("code"), 0);
    // The purchase credits item 3550, while the skin it unlocks is asked for as 100; the two
    // numbers are not interchangeable.
    EXPECT_EQ(PlayerOf(client.userId).Count(3550), 1);

    const Json changed = ChangeSkin(client, 100);
    EXPECT_EQ(changed.Int("reason"), 0);
    EXPECT_EQ(changed.Int("crgId"), 100);
    EXPECT_EQ(PlayerOf(client.userId).skin, 100);
}

}  // namespace
}  // namespace reef::standin
