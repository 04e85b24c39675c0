/*
 * Drives the duanwu event through guest accounts: conches buy boxes, boxes are drawn for rewards,
 * VIPs claim a box, and super boxes are sold in limited number. Guests are set up with exact
 * balances, and each paid reply is checked against the change in the stored player, while refusals
 * must leave that player identical. One test restarts the server and another moves the clock past
 * the event's end.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/text/strings.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr double kDay = 86'400;
constexpr int kConches = 104;

class StandInDragonBoat : public StandInTest {
protected:
    StandInDragonBoat() { SetRules("standin.robots=0\nstandin.schedule=none"); }

    // Logs in first, because the user id is needed to set the state, and only then connects a
    // client with the same login. Callers go on using the returned reference after adding further
    // guests, so clients must be a container that keeps its elements in place when it grows.
    TestClient& Guest(const std::string& device, std::string_view state) {
        const Json login = LogInGuest(device);
        Change(static_cast<int>(Strings::ParseInt(login.String("userId"))), state);
        TestClient& client = clients.emplace_back(*server, login);
        client.TakeKeys();
        return client;
    }

    // The reply's key is the action with "game_" in front, so duanwu_lottery is answered under
    // game_duanwu_lottery.
    static Json Ask(TestClient& client, std::string_view action, Json params = Json::Object()) {
        client.Ask("game", action, std::move(params));
        return client.TakeOne(std::string("game_") + std::string(action));
    }
    static Json Info(TestClient& client) { return Ask(client, "duanwu_active_info").At("info").At("info"); }

    /// What the reply's rewards add to the player, by item.
    static std::map<int, int64_t> Paid(const Json& rewards) {
        std::map<int, int64_t> paid;
        for (const Json& reward : rewards.Elements()) {
            const std::string name = reward.String("name");
            // The two currencies have names of their own; other names are read as "item:" and the
            // id plus 10000. So "item:13101" loses five characters, becomes 13101 and then item
            // 3101.
            const int item = name == "user:chip"      ? 101
                             : name == "user:diamond" ? 102
                                                      : static_cast<int>(Strings::ParseInt(name.substr(5))) - 10000;
            // Summed, since a reply may name an item twice while the balance shows only the total.
            paid[item] += reward.Long("count");
        }
        return paid;
    }
    // The snapshot must be taken just before the request that pays. Only items named in the
    // rewards are compared, so the conches spent on a super box do not disturb the check.
    void ExpectPaid(int userId, const Player& before, const Json& rewards) {
        const Player after = PlayerOf(userId);
        const std::map<int, int64_t> paid = Paid(rewards);
        // Without this, an empty reward list would pass the loop below unchecked.
        EXPECT_FALSE(paid.empty());
        for (const auto& [item, count] : paid) EXPECT_EQ(after.Count(item) - before.Count(item), count) << item;
    }
};

TEST_F(StandInDragonBoat, BoxesBoughtAreOpenedIntoDumplingsPaidAsDrawnAndOutliveARestart) {
    TestClient& player = Guest("boat-device", R"({"conches": 35})");
    const Json info = Info(player);
    EXPECT_EQ(info.Int("boxCount"), 0);
    EXPECT_LT(info.Long("startTime"), static_cast<int64_t>(ServerTime()));
    EXPECT_GT(info.Long("endTime"), static_cast<int64_t>(ServerTime() + 8 * kDay));
    EXPECT_FALSE(info.Bool("hasGotVipBox"));

    const Json bought = Ask(player, "duanwu_buy_zongzi", Json::Object({{"count", 3}}));
    EXPECT_EQ(bought.Int("code"), 0);
    EXPECT_EQ(bought.Int("boxCount"), 3);
    // A box costs 10 conches: 35 less 3 times 10 leaves 5.
    EXPECT_EQ(PlayerOf(player.userId).Count(kConches), 5);

    for (int box = 0; box < 2; ++box) {
        const Player before = PlayerOf(player.userId);
        const Json drawn = Ask(player, "duanwu_lottery");
        ASSERT_EQ(drawn.Int("code"), 0);
        EXPECT_FALSE(drawn.String("zongziType").empty());
        // Three boxes were bought, so the first draw leaves 2 and the second 1.
        EXPECT_EQ(drawn.Int("boxCount"), 2 - box);
        ExpectPaid(player.userId, before, drawn.At("reward"));
    }
    Kill();
    // The same device name leads back to the same account, whose one undrawn box must still be
    // there and still open.
    TestClient& back = clients.emplace_back(*server, LogInGuest("boat-device"));
    back.TakeKeys();
    EXPECT_EQ(Info(back).Int("boxCount"), 1);
    EXPECT_EQ(Ask(back, "duanwu_lottery").Int("code"), 0);
}

// Each refusal changes nothing, and the two that pay carry their lists empty.
TEST_F(StandInDragonBoat, RefusalsSayWhyAndTakeNothing) {
    TestClient& poor = Guest("poor-device", R"({"conches": 9, "vip": 0})");
    // The first look comes before the snapshot, so that anything it records on the player does not
    // count as a change made by a refusal.
    Info(poor);
    const Player before = PlayerOf(poor.userId);
    struct Case {
        const char* action;
        Json params;
        int code;
    };
    // The player holds 9 conches, one short of a single box. A count of 100 could not be paid for
    // either, yet it must answer 5 and not 2: the count is judged before the price.
    const Case cases[] = {
        {"duanwu_lottery", Json::Object(), 1},                     // no box to open
        {"duanwu_buy_zongzi", Json::Object({{"count", 1}}), 2},    // too few conches
        {"duanwu_buy_zongzi", Json::Object({{"count", 0}}), 5},    // not a count
        {"duanwu_buy_zongzi", Json::Object({{"count", 100}}), 5},  // more than a purchase holds
        {"duanwu_buy_super_box", Json::Object(), 2},               // too few conches
        {"duanwu_active_reward", Json::Object(), 4},               // no VIP
    };
    for (const Case& c : cases) {
        const Json reply = Ask(poor, c.action, c.params);
        EXPECT_EQ(reply.Int("code"), c.code) << c.action;
        // Replies differ in shape, so the list is checked only where one is sent.
        if (reply.Has("reward")) {
            EXPECT_EQ(reply.At("reward").Size(), 0U) << c.action;
        }
    }
    EXPECT_FALSE(Ask(poor, "duanwu_buy_super_box").At("res").Has("rewards"));
    // Comparing the whole description catches a change to any field it shows, not just the
    // conches.
    EXPECT_EQ(PlayerOf(poor.userId).Describe(), before.Describe());
}

TEST_F(StandInDragonBoat, TheVipBoxIsTakenOnceAndTheSuperBoxesAreLimited) {
    // Settles which roll wins, so that comparing the first two purchases below does not hang on
    // chance.
    SetRules("standin.duanwu_super=1,50,50,50,50");
    TestClient& vip = Guest("vip-device", R"({"conches": 1000, "vip": 3})");
    Info(vip);
    Player before = PlayerOf(vip.userId);
    const Json box = Ask(vip, "duanwu_active_reward");
    ASSERT_EQ(box.Int("code"), 0);
    ExpectPaid(vip.userId, before, box.At("reward"));
    EXPECT_TRUE(Info(vip).Bool("hasGotVipBox"));
    EXPECT_EQ(Ask(vip, "duanwu_active_reward").Int("code"), 3) << "twice";

    std::vector<int64_t> diamonds;
    for (int bought = 1; bought <= 5; ++bought) {
        // Taken anew for each purchase, because the last one has already moved the balances.
        before = PlayerOf(vip.userId);
        const Json super = Ask(vip, "duanwu_buy_super_box");
        ASSERT_EQ(super.Int("code"), 0);
        EXPECT_EQ(super.At("res").Int("superBoxCount"), bought);
        ExpectPaid(vip.userId, before, super.At("res").At("rewards"));
        // Indexing the map yields 0 when a box held no diamonds, so the list gets one entry for
        // each purchase.
        diamonds.push_back(Paid(super.At("res").At("rewards"))[102]);
    }
    EXPECT_GT(diamonds[0], diamonds[1]) << "the first roll holds the super reward, the second not";
    // 500 conches remain, enough for five more at 100 each, so the refusal comes from the limit
    // and not from the price. The balance after it shows that nothing was charged.
    EXPECT_EQ(Ask(vip, "duanwu_buy_super_box").Int("code"), 1) << "a sixth";
    EXPECT_EQ(PlayerOf(vip.userId).Count(kConches), 500);

    const Json winners = Ask(vip, "duanwu_super_reward_list").At("rewardList");
    // Only the head of the list is this player's win; the test makes no claim about who the other
    // three entries name.
    ASSERT_EQ(winners.Size(), 4U);
    EXPECT_EQ(winners.At(size_t{0}).String("userName"), PlayerOf(vip.userId).name);
    EXPECT_EQ(winners.At(size_t{0}).Int("vip_level"), 3);
    EXPECT_EQ(winners.At(size_t{0}).String("rewardDate").size(), 10U);
    TestClient& other = Guest("other-device", "{}");
    const Json seen = Ask(other, "duanwu_super_reward_list").At("rewardList");
    ASSERT_EQ(seen.Size(), 4U) << "another player sees the win";
    EXPECT_EQ(seen.At(size_t{0}).String("userName"), PlayerOf(vip.userId).name);
}

TEST_F(StandInDragonBoat, OnceOverEverythingIsRefusedAndTheCentreNoLongerListsIt) {
    // Rich in conches and a VIP, so that poverty or rank cannot be what refuses the requests after
    // the end.
    TestClient& late = Guest("late-device", R"({"conches": 500, "vip": 5})");
    const auto listed = [&] {
        late.Ask("activity_fish", "update");
        for (const Json& entry : late.TakeOne("activity_fish_update").At("info").Elements())
            if (entry.String("Id") == "duanwu") return true;
        return false;
    };
    EXPECT_TRUE(listed()) << "open before the first look";
    Info(late);
    Clock::Advance(10 * kDay);
    EXPECT_FALSE(listed());
    // Taken after the clock has moved, so that only the refused requests lie between the two
    // descriptions.
    const Player before = PlayerOf(late.userId);
    for (const char* action : {"duanwu_lottery", "duanwu_buy_zongzi", "duanwu_active_reward", "duanwu_buy_super_box"})
        EXPECT_EQ(Ask(late, action, Json::Object({{"count", 1}})).Int("code"), -1) << action;
    EXPECT_EQ(PlayerOf(late.userId).Describe(), before.Describe());
}

}  // namespace
}  // namespace reef::standin
