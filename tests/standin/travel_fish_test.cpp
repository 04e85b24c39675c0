/*
 * Sends a player's fish on trips and checks the food eaten, the gold paid, the album of events met
 * and the announcement of five-star trips. Trip and Album wrap a request and its reply, while the
 * player's wallet is read directly from the server to confirm what the reply claims. Food comes
 * from a pantry that is kept over restarts and topped up by the day, so the tests count each
 * portion they use.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

// In seconds, the unit in which Clock::Advance is given its step here.
constexpr double kDay = 86'400;

class StandInTravelFish : public StandInTest {
protected:
    StandInTravelFish() { SetRules("standin.robots=0\nstandin.schedule=none"); }

    // Foods go by their Chinese names, both in the request and as keys of "foods" in the reply.
    // The reply is named after the action with "game_" in front.
    static Json Trip(TestClient& client, std::string_view action, std::string_view food) {
        client.Ask("game", action, Json::Object({{"food", food}}));
        return client.TakeOne(fmt::format("game_{}", action));
    }

    static Json Album(TestClient& client) {
        client.Ask("game", "travel_fish_albums");
        return client.TakeOne("game_travel_fish_albums").At("datas");
    }
};

TEST_F(StandInTravelFish, ATripEatsItsFoodAndPaysTheGoldOfItsEventsWhichTheAlbumKeeps) {
    TestClient& client = Join();
    const int64_t gold = PlayerOf(client.userId).Count(101);

    const Json one = Trip(client, "travel_fish_one", "小虾干");
    ASSERT_EQ(one.Int("code"), 0);
    // One of twelve is eaten. The later numbers follow from this: ten more leave 1, and the trip
    // after the restart leaves 0.
    EXPECT_EQ(one.At("foods").Int("小虾干"), 11);
    EXPECT_EQ(one.At("foods").Int("珍珠贝"), 1);
    EXPECT_GE(one.Int("star"), 1);
    EXPECT_LE(one.Int("star"), 5);
    EXPECT_EQ(one.Int("isMaxStar"), one.Int("star") == 5 ? 1 : 0);
    EXPECT_EQ(one.String("png"), "coral") << "only the first map is open";
    EXPECT_FALSE(one.String("text").empty());
    // The wallet grows by exactly the gain, so a trip costs food and no gold.
    EXPECT_EQ(PlayerOf(client.userId).Count(101) - gold, one.Long("gain"));

    const Json ten = Trip(client, "travel_fish_ten", "小虾干");
    ASSERT_EQ(ten.Int("code"), 0);
    ASSERT_EQ(ten.At("events").Size(), 10);
    int64_t sum = 0;
    // The reply's own total has to match its ten events, and the wallet has to match both.
    for (const Json& event : ten.At("events").Elements()) sum += event.Long("gain");
    EXPECT_EQ(ten.Long("gain"), sum);
    // With the single trip before it, this batch covers trips two to eleven and so passes the
    // tenth.
    EXPECT_EQ(ten.Int("isUnlockMap"), 1) << "the tenth trip opens the wreck";
    EXPECT_EQ(ten.At("foods").Int("小虾干"), 1);
    EXPECT_EQ(PlayerOf(client.userId).Count(101) - gold, one.Long("gain") + sum);

    // Each event met is in the album once, with the time of its first meeting.
    const Json album = Album(client);
    std::set<std::string> names;
    for (const Json& entry : album.Elements()) {
        // The insertion reports false for a name that is there already, which would mean an event
        // listed twice.
        EXPECT_TRUE(names.insert(entry.String("name")).second) << entry.String("name");
        // Rules out a zero or a time counted from the server's start.
        EXPECT_GT(entry.Long("ctime"), 1'000'000'000);
    }
    EXPECT_GE(names.size(), 1);
    EXPECT_LE(names.size(), 5) << "eleven trips on the reef meet at most its five events";

    // The pantry and the album outlive the server.
    Kill();
    TestClient& again = clients.emplace_back(*server, LogInGuest("test-device-1"));
    EXPECT_EQ(Album(again).Size(), album.Size());
    // The last portion is used up. A login on the same day that filled the pantry again would
    // leave more than 0.
    EXPECT_EQ(Trip(again, "travel_fish_one", "小虾干").At("foods").Int("小虾干"), 0);
}

TEST_F(StandInTravelFish, TripsWithoutTheirFoodOrWithTheFeatureOffAreRefusedAndPayNothing) {
    TestClient& client = Join();
    // Uses up the single portion, so that the first case below meets an empty shelf. The second
    // case asks for ten portions where four are held, and the third names a food that does not
    // exist.
    ASSERT_EQ(Trip(client, "travel_fish_one", "珍珠贝").Int("code"), 0);
    // Taken after the paid trip, so that the refusals alone lie between the two descriptions.
    const Player before = PlayerOf(client.userId);
    struct Case {
        const char* action;
        const char* food;
        int code;
    };
    for (const Case& c : {Case{"travel_fish_one", "珍珠贝", 1}, Case{"travel_fish_ten", "海藻饼", 1},
                          Case{"travel_fish_one", "石头", 3}}) {
        const Json refused = Trip(client, c.action, c.food);
        EXPECT_EQ(refused.Int("code"), c.code) << c.action << " " << c.food;
        EXPECT_EQ(refused.At("foods").Int("海藻饼"), 4) << "the pantry as it stands";
    }
    // The whole player is compared as text, so a change to anything it describes would show, not
    // just one to the gold.
    EXPECT_EQ(PlayerOf(client.userId).Describe(), before.Describe());

    SetRules("standin.travel_fish=off");
    // There is food for this trip, so code 2 comes from the switch and not from the pantry.
    EXPECT_EQ(Trip(client, "travel_fish_one", "海藻饼").Int("code"), 2);
    EXPECT_EQ(Trip(client, "travel_fish_ten", "小虾干").Int("code"), 2);
    EXPECT_EQ(PlayerOf(client.userId).Describe(), before.Describe());
    client.Ask("game", "travel_fish_envy_others");
    EXPECT_EQ(client.TakeOne("game_travel_fish_envy_others").At("datas").Size(), 0);
}

TEST_F(StandInTravelFish, ThePantryIsToppedUpOnceADay) {
    TestClient& client = Join();
    ASSERT_EQ(Trip(client, "travel_fish_one", "珍珠贝").Int("code"), 0);
    // A second login of the day finds it as it was left.
    TestClient& later = clients.emplace_back(*server, LogInGuest("test-device-1"));
    EXPECT_EQ(Trip(later, "travel_fish_one", "珍珠贝").Int("code"), 1);
    // A full day, so the date changes whatever the time at which the test runs.
    Clock::Advance(kDay);
    EXPECT_EQ(Trip(later, "travel_fish_one", "珍珠贝").Int("code"), 0);
    // The top-up brought one portion and no more, so the second trip of the new day is refused
    // like that of the day before.
    EXPECT_EQ(Trip(later, "travel_fish_one", "珍珠贝").Int("code"), 1);
}

TEST_F(StandInTravelFish, TheHighestStarIsAnnouncedToTheHouseUnlessOnlyTheirOwnTripsAreShown) {
    TestClient& traveller = Join();
    TestClient& watcher = Join();
    // Fixes the stars of the next three trips in this order. They eat three of the four portions
    // held, so the pantry does not interfere.
    SetRules("standin.travel_fish_stars=4,5,5");
    ASSERT_EQ(Trip(traveller, "travel_fish_one", "海藻饼").Int("isMaxStar"), 0);
    EXPECT_TRUE(watcher.Take("game_travel_fish_honours").empty());

    const Json best = Trip(traveller, "travel_fish_one", "海藻饼");
    ASSERT_EQ(best.Int("isMaxStar"), 1);
    // The traveller hears the announcement as well as the other player, with the same words as in
    // the trip's reply.
    for (TestClient* told : {&traveller, &watcher}) {
        const Json seen = told->TakeOne("game_travel_fish_honours");
        EXPECT_EQ(seen.Int("eventType"), best.Int("eventType"));
        EXPECT_EQ(seen.String("name"), PlayerOf(traveller.userId).name);
        EXPECT_EQ(seen.String("artifact"), "金珊瑚");
        EXPECT_EQ(seen.String("msgText"), best.String("text"));
    }

    // The third trip still gets the last 5 of the list, so the watcher's silence is due to this
    // setting and not to a lower star.
    SetRules("standin.travel_fish=own");
    ASSERT_EQ(Trip(traveller, "travel_fish_one", "海藻饼").Int("isMaxStar"), 1);
    EXPECT_EQ(traveller.Take("game_travel_fish_honours").size(), 1);
    EXPECT_TRUE(watcher.Take("game_travel_fish_honours").empty());
}

}  // namespace
}  // namespace reef::standin
