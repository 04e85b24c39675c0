/*
 * Buys and claims three kinds of offer through a test client: boxes sold for conches, a gift
 * package paid out by level, and a fund with a free and a paid track. Each fixture sets a known
 * balance, sends a request and takes its single reply, while the tests compare the stored player
 * with that balance. State carries over from line to line within a test, so a refused request must
 * cost nothing or the later sums no longer fit.
 */
#include <limits>

#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr int kBox = 3451;

class StandInCannonGifts : public StandInTest {
protected:
    // The member initialiser of player runs before this body, so the account already exists when
    // its balance is set.
    StandInCannonGifts() { Change(player.userId, R"({"conches": 1000, "items": {"3451": 3}})"); }

    int Buy(std::string_view product, int count) {
        player.Ask("gunbox", "buy_product", Json::Object({{"product_id", product}, {"buy_count", count}}));
        return player.TakeOne("gunbox_buy_product").Int("code");
    }

    // A box is named here by its item id plus 10000, so 3451 goes out as 13451.
    Json Open(int times, int kind = kBox + 10000) {
        player.Ask("gunbox", "open_box", Json::Object({{"kind_id", kind}, {"open_times", times}}));
        return player.TakeOne("gunbox_open_box");
    }

    TestClient& player = Join();
};

TEST_F(StandInCannonGifts, ABuyIsOfOneBoxToTheOffersLimitAndPaidInFull) {
    const struct {
        std::string_view product;
        int count, code;
    } kCases[] = {{"gunbox_wuji", 0, 1}, {"gunbox_wuji", -2, 1},  {"gunbox_wuji", 21, 1},
                  {"gunbox_none", 1, 1}, {"gunbox_xuanwu", 3, 1}, {"gunbox_wuji", 5, 0}};
    // The 1000 conches pay for exactly five boxes at 200. Had one of the refused cases sold even a
    // single box, 800 would be left and the last case would fail.
    for (const auto& c : kCases) EXPECT_EQ(Buy(c.product, c.count), c.code) << c.product << " x" << c.count;
    const Player after = PlayerOf(player.userId);
    EXPECT_EQ(after.Count(kConches), 1000 - 5 * 200) << "only the last was sold: three of the other cost 1440";
    EXPECT_EQ(after.Count(kBox), 3 + 5);
}

TEST_F(StandInCannonGifts, BoxesOpenOnlyAsManyAsAreHeldEachIntoOnePrize) {
    EXPECT_EQ(Open(4).Int("code"), 1);
    EXPECT_EQ(Open(0).Int("code"), 1);
    // Taking the offset of 10000 from the smallest int does not fit in an int, so this kind id
    // tries the far end of the range.
    EXPECT_EQ(Open(1, std::numeric_limits<int>::min()).Int("code"), 1);
    const Player before = PlayerOf(player.userId);
    const Json opened = Open(3);
    ASSERT_EQ(opened.Int("code"), 0);
    const Player after = PlayerOf(player.userId);
    EXPECT_EQ(after.Count(kBox), 0);
    int64_t told = 0;
    for (const Json& reward : opened.At("res").At("rewards").Elements()) told += reward.Long("count");
    EXPECT_GT(told, 0);
    EXPECT_NE(after.goods, before.goods);
}

class StandInGrowthGifts : public StandInTest {
protected:
    // 400 conches cover package 1, which takes 300, but not the 980 of package 2.
    StandInGrowthGifts() { Change(player.userId, R"({"conches": 400, "weapon": 2110})"); }

    int Ask(std::string_view action, Json params, std::string_view reply) {
        player.Ask("growth_gift", action, std::move(params));
        return player.TakeOne(reply).Int("code");
    }
    int Claim(int package, int level) {
        return Ask("get", Json::Object({{"packageId", package}, {"levelId", level}}), "growth_gift_get");
    }

    TestClient& player = Join();
};

TEST_F(StandInGrowthGifts, LevelsArePaidOnceEachAfterThePurchaseAndOnlyWhenReached) {
    EXPECT_EQ(Claim(1, 0), 1) << "not bought";
    EXPECT_EQ(Ask("buy", Json::Object({{"packageId", 2}}), "growth_gift_buy"), 1) << "980 conches wanted";
    EXPECT_EQ(Ask("buy", Json::Object({{"packageId", 1}}), "growth_gift_buy"), 0);
    EXPECT_EQ(Ask("buy", Json::Object({{"packageId", 1}}), "growth_gift_buy"), 1) << "bought once";
    // Read after the purchase, so that the difference below holds only what the claims paid.
    const int64_t gold = PlayerOf(player.userId).Count(kGold);
    EXPECT_EQ(Claim(1, 0), 0);
    EXPECT_EQ(Claim(1, 0), 1) << "paid once";
    EXPECT_EQ(Claim(1, 1), 0) << "the multiple of 100 is reached";
    EXPECT_EQ(Claim(1, 2), 1) << "that of 500 is not";
    EXPECT_EQ(Claim(1, 9), 1);
    const Player after = PlayerOf(player.userId);
    EXPECT_EQ(after.Count(kGold), gold + 300'000 + 50'000);
    EXPECT_EQ(after.Count(kConches), 100);
}

class StandInGrowthFund : public StandInTest {
protected:
    // Weapon 2114 lies between the cells tried below: 2110 is reached and 2116 is not.
    StandInGrowthFund() { Change(player.userId, R"({"conches": 4000, "weapon": 2114})"); }

    // With drawType 1 the request names one cell by track and weapon; with drawType 2 it names
    // none and collects whatever is due.
    Json Claim(Json params) {
        player.Ask("game", "grow_up_fund_get_reward", std::move(params));
        return player.TakeOne("game_grow_up_fund_get_reward");
    }
    Json ClaimOne(int track, int weapon) {
        return Claim(Json::Object({{"drawType", 1}, {"growRewardType", track}, {"wpId", std::to_string(weapon)}}));
    }

    TestClient& player = Join();
};

TEST_F(StandInGrowthFund, ThePaidTrackWaitsForTheFundAndEachCellPaysOnce) {
    EXPECT_EQ(ClaimOne(2, 2110).Int("code"), 1) << "the fund is not bought";
    EXPECT_EQ(ClaimOne(1, 2116).Int("code"), 1) << "the level is not reached";
    EXPECT_EQ(ClaimOne(1, 2110).Int("code"), 0);
    EXPECT_EQ(ClaimOne(1, 2110).Int("code"), 1) << "paid once";

    player.Ask("store_fish", "order_transaction", Json::Object({{"prodId", "QV28TEXGUF0198001"}}));
    const std::string order = player.TakeOne("store_fish_order_transaction").String("orderId");
    player.Ask("store_fish", "buy", Json::Object({{"prodId", "QV28TEXGUF0198001"}, {"orderId", order}}));
    player.TakeOne("store_fish_buy");

    // Counted after the purchase and before the claim, so the 3 and the 10 come from the claim
    // alone.
    const int64_t locks = PlayerOf(player.userId).Count(3101);
    const Json all = Claim(Json::Object({{"drawType", 2}}));
    ASSERT_EQ(all.Int("code"), 0);
    EXPECT_EQ(all.Int("isUnlock"), 1);
    const Player after = PlayerOf(player.userId);
    EXPECT_EQ(after.Count(kConches), 2020);
    EXPECT_EQ(after.Count(3101), locks + 3 + 10) << "the free lock of 2114 and the paid one";
    EXPECT_EQ(Claim(Json::Object({{"drawType", 2}})).Int("code"), 1) << "nothing is left that is due";

    player.Ask("store_fish", "order_transaction", Json::Object({{"prodId", "QV28TEXGUF0198001"}}));
    EXPECT_NE(player.TakeOne("store_fish_order_transaction").Int("code"), 0) << "the fund is sold once";
    // The second order was refused and gave no new id, so the first order's id is sent again to
    // show that a used order does not sell twice.
    player.Ask("store_fish", "buy", Json::Object({{"prodId", "QV28TEXGUF0198001"}, {"orderId", order}}));
    EXPECT_NE(player.TakeOne("store_fish_buy").Int("code"), 0);
    EXPECT_EQ(PlayerOf(player.userId).Count(kConches), 2020);
}

}  // namespace
}  // namespace reef::standin
