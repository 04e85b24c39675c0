/*
 * Checks the treasure hunt: buying maps, digging, the login reward, the black market and the list
 * of notable finds. Requests that should fail go through Ask, which takes the player's state
 * before and after, so that a refusal can be shown to change nothing. Info asks for the hunt
 * afresh and gives its current state. The tests move the clock to reach the next day and the end
 * of the hunt, and restart the server to see what is kept.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/text/date_time.h"
#include "engine/text/strings.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using testing::ElementsAre;

class StandInTreasureHunter : public StandInTest {
protected:
    /// The reply's code, and the player's goods and hunt before and after it.
    struct Outcome {
        // Zero for success; each refusal has a value of its own, and -1 stands for a hunt that is
        // over.
        int code;
        Player before, after;
    };

    // Sends one request and returns its code with the player on either side of it. The state
    // before must be read ahead of the request. The hunt's info messages that arrive along with
    // the reply are dropped, so they do not pile up for a later reader.
    Outcome Ask(TestClient& client, std::string_view action, Json params = Json::Object()) {
        Outcome outcome{0, PlayerOf(client.userId), {}};
        client.Ask("game", action, std::move(params));
        outcome.code = client.TakeOne(fmt::format("game_{}", action)).Int("code");
        client.Sync();
        client.Take("game_treasure_hunter_info");
        outcome.after = PlayerOf(client.userId);
        return outcome;
    }

    static Json Info(TestClient& client) {
        client.Ask("game", "treasure_hunter_info");
        client.Sync();
        // More than one info message may be waiting, and the last is the newest. The request must
        // have been answered, since an empty list has no last element.
        return client.Take("game_treasure_hunter_info").back().At("activity_info");
    }

    // Gives -1 for a kind that is not listed, which keeps it apart from a kind of which none are
    // held.
    static int Maps(const Json& info, std::string_view kind) {
        for (const Json& map : info.At("treasure_map_list").Elements())
            if (map.String("treasure_map_id") == kind) return map.Int("treasure_map_count");
        return -1;
    }

    // A purchase gives its number as "count", while a dig, below, gives it as "times".
    static Json Map(std::string_view kind, int count) {
        return Json::Object({{"treasure_map_id", kind}, {"count", count}});
    }
    static Json DigOf(std::string_view kind, int times) {
        return Json::Object({{"treasure_map_id", kind}, {"times", times}});
    }
};

// Each refusal has its code and leaves the player as they were: no diamonds, no maps, a second login reward, goods
// bought twice, the day's most maps, bad requests; and once it is over, everything.
TEST_F(StandInTreasureHunter, RefusalsHaveCodesAndChangeNothing) {
    TestClient& client = Join();
    Change(client.userId, R"({"diamonds": 25, "gold": 1000000})");
    // Read from the live offer, as the goods are drawn by the server and cannot be written into
    // the test.
    const Json offer = Info(client).At("black_market_list").At(size_t{0});
    const Json goods = Json::Object({{"black_market_goods_id", offer.String("black_market_goods_id")}});
    // The reward and the goods are taken once here, so that the second attempts in the table are
    // refused with 4.
    ASSERT_EQ(Ask(client, "treasure_hunter_login_reward").code, 0);
    ASSERT_EQ(Ask(client, "treasure_hunter_market_buy", goods).code, 0);

    // Code 1 is a malformed request, 2 too few diamonds, 3 too few maps and 4 something already
    // taken. Since a refusal changes nothing, the rows do not depend on each other's order.
    const struct {
        const char* what;
        std::string_view action;
        Json params;
        int code;
    } refusals[] = {
        {"three silver maps for 25 diamonds", "treasure_hunter_buy_map", Map("silver", 3), 2},
        {"ten digs with two maps", "treasure_hunter_dig", DigOf("copper", 10), 3},
        {"a dig of a map not held", "treasure_hunter_dig", DigOf("gold", 1), 3},
        {"a second login reward", "treasure_hunter_login_reward", Json::Object(), 4},
        {"the same goods again", "treasure_hunter_market_buy", goods, 4},
        {"an unknown map", "treasure_hunter_buy_map", Map("paper", 1), 1},
        {"five digs", "treasure_hunter_dig", DigOf("copper", 5), 1},
        {"no maps", "treasure_hunter_buy_map", Map("copper", 0), 1},
        {"goods not on offer", "treasure_hunter_market_buy", Json::Object({{"black_market_goods_id", "x"}}), 1},
    };
    for (const auto& refusal : refusals) {
        const Outcome outcome = Ask(client, refusal.action, refusal.params);
        EXPECT_EQ(outcome.code, refusal.code) << refusal.what;
        // Comparing the full description also catches a change in the notes, such as a map or a
        // score.
        EXPECT_EQ(outcome.after.Describe(), outcome.before.Describe()) << refusal.what;
    }

    // The day's most maps, and the next day more.
    Change(client.userId, R"({"diamonds": 100000})");
    // Fifty is the day's limit exactly: it goes through, and a single map more gets code 5. The
    // diamonds were raised first so that money is not the reason.
    EXPECT_EQ(Ask(client, "treasure_hunter_buy_map", Map("copper", 50)).code, 0);
    EXPECT_EQ(Ask(client, "treasure_hunter_buy_map", Map("copper", 1)).code, 5);
    const auto states = [&] {
        std::vector<int> held;
        for (const Json& offered : Info(client).At("black_market_list").Elements())
            held.push_back(offered.Int("black_market_goods_state"));
        return held;
    };
    // The first goods are marked as bought, and the other three are still to be had.
    EXPECT_THAT(states(), ElementsAre(1, 0, 0, 0));
    // A day on, the login reward and the maps are there again, and the offer has been drawn afresh.
    Clock::Advance(86'400);
    EXPECT_EQ(Ask(client, "treasure_hunter_buy_map", Map("copper", 1)).code, 0);
    EXPECT_EQ(Ask(client, "treasure_hunter_login_reward").code, 0);
    // All four are unsold again, the first included.
    EXPECT_THAT(states(), ElementsAre(0, 0, 0, 0));

    const int64_t end = Info(client).Long("end_time");
    // Moves to one second past the end: with an end of 1,000 and a time of 400, the step is 601.
    Clock::Advance(static_cast<double>(end + 1 - Clock::NowMs() / kMsPerSecond));
    for (const std::string_view action :
         {"treasure_hunter_buy_map", "treasure_hunter_dig", "treasure_hunter_login_reward",
          "treasure_hunter_market_buy", "treasure_hunter_refresh_market"}) {
        // All five actions get the same parameters, which do not fit each of them. The market
        // purchase names no goods, yet its code is -1 and not 1: the end of the hunt is tested
        // before the request's fields.
        const Outcome outcome = Ask(client, action, DigOf("copper", 1));
        EXPECT_EQ(outcome.code, -1) << action;
        EXPECT_EQ(outcome.after.Describe(), outcome.before.Describe()) << action;
    }
    // Asked by hand, because Info returns the activity and leaves out the code.
    client.Ask("game", "treasure_hunter_info");
    client.Sync();
    EXPECT_EQ(client.Take("game_treasure_hunter_info").back().Int("code"), -1);
}

// A dig pays exactly the finds that its reply lists, uses its maps and scores; a refresh costs its diamonds; the maps
// and the score outlast a restart, and a find of higher value is announced to other players only.
TEST_F(StandInTreasureHunter, DigsPayWhatTheyListAndTheHuntOutlastsARestart) {
    TestClient& client = Join();
    Change(client.userId, R"({"diamonds": 1000})");
    ASSERT_EQ(Ask(client, "treasure_hunter_buy_map", Map("gold", 11)).code, 0);
    // A gold map costs 80 diamonds, so eleven leave 120 of the 1,000.
    EXPECT_EQ(PlayerOf(client.userId).Count(kDiamonds), 1000 - 11 * 80);

    int higher = 0;
    // Finds are drawn by chance, so the digging is repeated until one of higher value turns up,
    // for twenty rounds at most.
    for (int round = 0; round < 20 && higher == 0; ++round) {
        // Puts exactly ten maps in the third place, the gold ones, whatever was held before. Ten
        // digs then have to bring the count to 0.
        Change(client.userId, R"({"notes": {"treasure_hunter": {"maps": [0, 0, 10]}}})");
        const Player before = PlayerOf(client.userId);
        // Ask would keep just the code, and the finds are needed here, so its steps are repeated
        // by hand.
        client.Ask("game", "treasure_hunter_dig", DigOf("gold", 10));
        const Json reply = client.TakeOne("game_treasure_hunter_dig");
        client.Sync();
        client.Take("game_treasure_hunter_info");
        ASSERT_EQ(reply.Int("code"), 0);
        const Player after = PlayerOf(client.userId);
        // Summed by item, as the same item may be found more than once in ten digs and the player
        // shows one total.
        std::map<int, int64_t> paid;
        for (const Json& find : reply.At("dig_rewards").Elements()) {
            const std::string name = find.String("name");
            // Gold and diamonds have names of their own. Any other name carries its number after
            // five characters, so "item:13101" gives 13101, which is then turned into the server's
            // own item.
            paid[name == "user:chip"      ? kGold
                 : name == "user:diamond" ? kDiamonds
                                          : ItemOfWireId(Strings::ParseInt(name.substr(5)))] += find.Long("count");
            higher += find.Int("is_higher_value");
        }
        EXPECT_EQ(reply.At("dig_rewards").Size(), 10);
        for (const auto& [item, count] : paid) EXPECT_EQ(after.Count(item) - before.Count(item), count) << item;
        EXPECT_EQ(Maps(Info(client), "gold"), 0);
    }
    ASSERT_GT(higher, 0) << "twenty rounds of ten gold digs turned up nothing of higher value";
    const int score = Info(client).Int("score");
    // The loop may stop after its first round, so this is the least that ten gold digs must score.
    EXPECT_GE(score, 1000);

    // This player joins after the digs and still sees the find, so the server keeps the
    // announcements for those who ask later.
    TestClient& other = Join();
    other.Ask("game", "treasure_hunter_led");
    const Json heard = other.TakeOne("game_treasure_hunter_led").At("led_msg_list");
    EXPECT_EQ(heard.At(size_t{0}).String("user_name"), PlayerOf(client.userId).name);
    EXPECT_EQ(heard.At(size_t{0}).String("treasure_map_type"), "gold");
    client.Ask("game", "treasure_hunter_led");
    for (const Json& item : client.TakeOne("game_treasure_hunter_led").At("led_msg_list").Elements())
        EXPECT_NE(item.String("user_name"), PlayerOf(client.userId).name);

    Change(client.userId, R"({"diamonds": 110})");
    // From 110 diamonds the map takes 80 and the refresh 20, which leaves 10. That is too little
    // for another refresh, hence code 2.
    ASSERT_EQ(Ask(client, "treasure_hunter_buy_map", Map("gold", 1)).code, 0);
    EXPECT_EQ(Ask(client, "treasure_hunter_refresh_market").code, 0);
    EXPECT_EQ(PlayerOf(client.userId).Count(kDiamonds), 10);
    EXPECT_EQ(Ask(client, "treasure_hunter_refresh_market").code, 2);

    const int userId = client.userId;
    Kill();
    TestClient& again = clients.emplace_back(*server, LogInGuest("test-device-1"));
    again.Sync();
    ASSERT_EQ(again.userId, userId);
    const Json kept = Info(again);
    EXPECT_EQ(kept.Int("score"), score);
    // The rounds ended with no gold maps, so this is the one bought just before the restart.
    EXPECT_EQ(Maps(kept, "gold"), 1);
    EXPECT_EQ(kept.Int("treasure_map_check_in"), 0);
}

}  // namespace
}  // namespace reef::standin
