/*
 * Checks a tree that players donate to: donations cost gold or crystals, add to a score and return
 * goods, and the score opens exchanges that can be taken once. Ask sends an action and takes the
 * reply of the same name, while GoodsOf turns a reply's rewards into item counts. With those the
 * tests can compare a reply's promise with the change in the stored player.
 */
#include <gmock/gmock.h>

#include "engine/text/strings.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr int kGold = 101, kCrystal = 3112;

class StandInMoneyTree : public StandInTest {
protected:
    StandInMoneyTree() { SetRules("standin.robots=0\nstandin.schedule=none"); }

    Json Ask(std::string_view action, Json params = Json::Object()) {
        client.Ask("game", action, std::move(params));
        // Replies carry the action's name behind "game_", so the key follows from the request.
        return client.TakeOne("game_" + std::string(action));
    }
    Json Total() { return Ask("mt_get_total").At("res"); }

    /// The goods of a reply's "res", by the item ids that the client reads from their names.
    static Goods GoodsOf(const Json& reply) {
        Goods goods;
        for (const Json& reward : reply.At("res").Elements()) {
            const std::string name = reward.String("name");
            // Gold and diamonds go by name. Other goods carry their wire id after a colon, and
            // skipping ":1" drops its leading digit: a name ending in ":13112" gives 3112.
            const int item = name == "user:chip"      ? 101
                             : name == "user:diamond" ? 102
                                                      : Strings::ParseInt(name.substr(name.find(":1") + 2));
            // Adds instead of assigning, so goods named twice in a reply are summed.
            goods[item] += reward.Long("count");
        }
        return goods;
    }

    TestClient& client = Join();
};

TEST_F(StandInMoneyTree, EachDonationIsPaidForScoredAndRewardedAndRefusedPastItsDay) {
    // Exactly one crystal, so the one paid donation of material succeeds and the next is refused
    // for want of it.
    Change(client.userId, R"({"items": {"3112": 1}})");
    const struct {
        const char* action;
        int score;
        int64_t gold, crystals;
    } donations[] = {
        {"mt_donate_money", 50, 50'000, 0}, {"mt_donate_material", 30, 0, 1}, {"mt_donate_material_free", 10, 0, 0}};
    int score = 0;
    // The score grows by donation: 50, then 80, then 90.
    for (const auto& donation : donations) {
        const Player before = PlayerOf(client.userId);
        const Json reply = Ask(donation.action);
        ASSERT_EQ(reply.Int("code"), 0) << donation.action;
        score += donation.score;
        Goods expected = GoodsOf(reply);
        // The rewards may themselves hold gold, so the price is taken off them and the net change
        // is compared. With a reward of 2,000, for example, a coin donation would change the gold
        // by -48,000.
        expected[kGold] -= donation.gold;
        const Player after = PlayerOf(client.userId);
        for (const auto& [item, count] : expected)
            EXPECT_EQ(after.Count(item) - before.Count(item), count) << donation.action << " item " << item;
        EXPECT_EQ(after.Count(kCrystal), before.Count(kCrystal) - donation.crystals) << donation.action;
        EXPECT_EQ(Total().Int("donated_values"), score);
    }
    const Json total = Total();
    EXPECT_EQ(total.Int("donated_times"), 3);
    EXPECT_EQ(total.Int("free_flag"), 0) << "the day's free can is used";
    // One coin donation of the day's five has been made.
    EXPECT_EQ(total.Int("left_donate_money_times"), 4);
    EXPECT_EQ(total.Int("left_donate_times"), 9);
    EXPECT_GT(total.Int("self_rank"), 0);

    // Code 3 means that the day's limit is used up, and code 2 that the player cannot pay.
    EXPECT_EQ(Ask("mt_donate_material_free").Int("code"), 3) << "one free can a day";
    EXPECT_EQ(Ask("mt_donate_material").Int("code"), 2) << "no crystal left";
    Change(client.userId, R"({"gold": 10})");
    EXPECT_EQ(Ask("mt_donate_money").Int("code"), 2) << "too poor";
    Change(client.userId, R"({"gold": 1000000})");
    // Starts at 1 because the loop over the donations already made the day's first coin donation.
    for (int i = 1; i < 5; ++i) EXPECT_EQ(Ask("mt_donate_money").Int("code"), 0);
    EXPECT_EQ(Ask("mt_donate_money").Int("code"), 3) << "five coin donations a day";
    EXPECT_EQ(Total().Int("left_donate_money_times"), 0);

    SetRules("standin.money_tree=false");
    const Player closed = PlayerOf(client.userId);
    // The limits for coins and the free can are used up as well, but closing comes first and gives
    // code 1.
    for (const char* action : {"mt_donate_money", "mt_donate_material_free", "mt_huanqu"})
        EXPECT_EQ(Ask(action, Json::Object({{"id", 1}})).Int("code"), 1) << action;
    EXPECT_EQ(PlayerOf(client.userId).Describe(), closed.Describe());
}

TEST_F(StandInMoneyTree, AnExchangeOpensAtItsScoreAndIsTakenOnce) {
    const auto state = [&](int id) {
        const Json list = Ask("mt_huanqu_list").At("res");
        const std::string text = list.String(std::to_string(id));
        // The last character of the entry is its state: 0 is locked, 1 open and 2 taken.
        return text.back() - '0';
    };
    EXPECT_EQ(state(1), 0);
    Player before = PlayerOf(client.userId);
    EXPECT_EQ(Ask("mt_huanqu", Json::Object({{"id", 1}})).Int("code"), 4) << "the score is not reached";
    EXPECT_EQ(Ask("mt_huanqu", Json::Object({{"id", 9}})).Int("code"), 6) << "no such exchange";
    EXPECT_EQ(PlayerOf(client.userId).Describe(), before.Describe());

    // Two coin donations bring the score to 100, which opens the first exchange.
    Ask("mt_donate_money");
    Ask("mt_donate_money");
    EXPECT_EQ(state(1), 1);
    // Read again after the donations, whose cost and rewards would otherwise blur the exchange's
    // own gold.
    before = PlayerOf(client.userId);
    const Json taken = Ask("mt_huanqu", Json::Object({{"id", 1}}));
    ASSERT_EQ(taken.Int("code"), 0);
    EXPECT_EQ(taken.Int("id"), 1);
    // at() expects the exchange to contain gold and does not quietly insert a zero as operator[]
    // would.
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), before.Count(kGold) + GoodsOf(taken).at(kGold));
    EXPECT_EQ(state(1), 2);
    EXPECT_EQ(Ask("mt_huanqu", Json::Object({{"id", 1}})).Int("code"), 5) << "taken once";

    const Json past = Ask("mt_get_pastrank").At("res");
    ASSERT_EQ(past.Size(), 3);
    // At takes a key or an index. The typed size_t{0} settles on the index, where a plain 0 would
    // also be a null pointer constant.
    EXPECT_GT(past.At(size_t{0}).Int("id"), past.At(size_t{1}).Int("id")) << "newest first";
    EXPECT_EQ(past.At(size_t{0}).At("ranks").Size(), 8) << "the house's rows of a week that the player missed";
}

}  // namespace
}  // namespace reef::standin
