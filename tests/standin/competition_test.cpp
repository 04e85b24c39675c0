/*
 * Plays the star contest through a real client: a catch in a contest room drops stars, the bag and
 * the day's tally both count them, and the tally opens boxes. The fixture seats one client, makes
 * a certain catch and hands back the drop notices. The tests then write the tally straight into
 * the player's notes, so that box rules can be checked without earning the stars.
 */
#include <gmock/gmock.h>

#include "engine/text/date_time.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr int kStar = 3750, kLock = 3101;

class StandInCompetition : public StandInTest {
protected:
    StandInCompetition() {
        SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=always\nstandin.competition=true");
    }

    // Initialised before the constructor's body runs, so this client joins before the rules are
    // set; they are in place by the time it sits.
    TestClient& client = Join();

    /// Catches the first fish of a tide in a room, and returns the drops that it was told of.
    std::vector<Json> CatchOne(int room) {
        Change(client.userId, R"({"weapon": 2157, "gold": 500000, "level": 100})");
        client.Sit(room);
        const int fish = Release("tide_1");
        client.Fire(1, 2134);
        client.Hit(1, fish);
        client.Sync();
        // Sync comes first, so that the notices of the hit have arrived when they are taken. An
        // empty list is a valid result, which the room without stars relies on.
        std::vector<Json> drops = client.Take("cmp_rank_competition_drop_info");
        for (Json& drop : drops) drop = drop.Get("res");
        if (!drops.empty()) {
            EXPECT_EQ(drops[0].Int("fishId"), fish);
        }
        return drops;
    }

    Json OpenBox(int index) {
        client.Call("cmp_rank_competition_box", Json::Object({{"index", index}}));
        return client.TakeOne("cmp_rank_competition_box");
    }
};

TEST_F(StandInCompetition, OnlyItsRoomsDropStars) {
    EXPECT_THAT(CatchOne(28003), testing::IsEmpty()) << "the treasure map's room";
}

TEST_F(StandInCompetition, ACatchDropsStarsThatTheBagAndTheDayCountAndABoxPaysOnce) {
    const std::vector<Json> drops = CatchOne(28005);
    ASSERT_EQ(drops.size(), 1U);
    const int64_t stars = drops[0].Long("count");
    EXPECT_GE(stars, 1);
    // Item names carry the id plus 10000: 13750 is kStar, 3750.
    EXPECT_EQ(drops[0].String("name"), "item:13750");
    EXPECT_EQ(PlayerOf(client.userId).Count(kStar), stars);

    client.Call("cmp_rank_competition_info");
    const Json info = client.TakeOne("cmp_rank_competition_info");
    EXPECT_EQ(info.Long("stars"), stars);
    EXPECT_EQ(info.At("boxes").Size(), 3U);
    EXPECT_EQ(OpenBox(0).Int("code"), 2) << "too few stars";

    // 99 stars would be plenty for box 0, so only the old day can cause the refusal.
    Change(client.userId, R"({"notes": {"competition": {"day": "19700101", "stars": 99, "opened": []}}})");
    EXPECT_EQ(OpenBox(0).Int("code"), 2) << "yesterday's stars are gone";

    const int64_t locks = PlayerOf(client.userId).Count(kLock);
    Change(client.userId, fmt::format(R"({{"notes": {{"competition": {{"day": "{}", "stars": 10, "opened": []}}}}}})",
                                      DateTime::Now().Format("yyyyMMdd")));
    const Json opened = OpenBox(0);
    EXPECT_EQ(opened.Int("code"), 0);
    EXPECT_EQ(PlayerOf(client.userId).Count(kLock), locks + 2);
    EXPECT_EQ(OpenBox(0).Int("code"), 3) << "opened already";
    // Three boxes have the indexes 0 to 2, so 3 is the first beyond them. The locks are counted
    // again afterwards, to show that neither refusal paid.
    EXPECT_EQ(OpenBox(3).Int("code"), 1);
    EXPECT_EQ(PlayerOf(client.userId).Count(kLock), locks + 2);
}

}  // namespace
}  // namespace reef::standin
