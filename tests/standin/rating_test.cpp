/*
 * Checks when a player is asked for a rating and what the answer earns. The asking is set off by
 * catching a boss, so the player must sit with a suitable weapon and gold first; the answers then
 * go through Ask, and the reward is a request of its own.
 */
#include <gmock/gmock.h>

#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

class StandInRating : public StandInTest {
protected:
    // The inner parentheses make the comma an operator, which runs SetRules before Join, so the
    // player joins a server that already has these rules.
    StandInRating() : client((SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=always"), Join())) {}

    /// Catches a boss, and tells how often the player was asked for a rating then.
    size_t CatchABoss() {
        const int boss = Release("boss_1542");
        client.Fire(++bullet, 2114);
        client.Hit(bullet, boss);
        client.TakeOne("catch_boss");
        // Taken only after catch_boss has arrived, so the count covers what the catch set off; 0
        // means the player was not asked.
        return client.Take("game_pop_tu_cao").size();
    }

    Json Ask(std::string_view action, Json params = Json::Object()) {
        client.Ask("game", action, params);
        // A praise is answered under the key game_tu_cao, the other actions under their own names.
        return client.TakeOne(fmt::format("game_{}", action == "five_star_praise" ? "tu_cao" : action));
    }

    int64_t Gold() { return PlayerOf(client.userId).Count(kGold); }

    TestClient& client;
    int bullet = 0;
};

TEST_F(StandInRating, APlayerIsAskedOnceADayUntilAnsweredAndAPraiseIsPaidOnce) {
    Change(client.userId, R"({"level": 100, "gold": 500000, "weapon": 2114})");
    client.Sit();
    EXPECT_EQ(CatchABoss(), 1u);
    EXPECT_EQ(CatchABoss(), 0u) << "once a day";
    EXPECT_EQ(Ask("reward_tu_cao").Int("code"), 1) << "nothing is paid before a praise";

    // An old date in the notes stands for a new day without moving the clock.
    Change(client.userId, R"({"notes": {"rating": {"askedOn": "19990101"}}})");
    EXPECT_EQ(CatchABoss(), 1u) << "another day";

    EXPECT_EQ(Ask("five_star_praise", Json::Object({{"type", 7}})).Int("code"), 1);
    const Json thanks = Ask("five_star_praise", Json::Object({{"type", 1}}));
    EXPECT_EQ(std::tuple(thanks.Int("code"), thanks.Int("userId")), std::tuple(0, client.userId));
    const int64_t before = Gold();
    const Json paid = Ask("reward_tu_cao");
    EXPECT_EQ(std::tuple(paid.Int("code"), paid.Long("reward_chip")), std::tuple(0, int64_t{20000}));
    EXPECT_EQ(Gold(), before + 20000);
    EXPECT_EQ(Ask("reward_tu_cao").Int("code"), 1) << "once an account";
    EXPECT_EQ(Gold(), before + 20000);

    // The old date would allow another question, so only the answered mark can hold it back.
    Change(client.userId, R"({"notes": {"rating": {"askedOn": "19990101", "answered": true}}})");
    EXPECT_EQ(CatchABoss(), 0u) << "an answer ends the asking";
}

TEST_F(StandInRating, ASuggestionIsThankedAndEarnsNothing) {
    const Json thanks =
        Ask("five_star_praise",
            Json::Object({{"type", 2}, {"index", Json::ArrayOf(std::vector{0, 2})}, {"suggestion", "多一些鱼"}}));
    EXPECT_EQ(thanks.Int("code"), 0);
    EXPECT_EQ(Ask("reward_tu_cao").Int("code"), 1);
}

}  // namespace
}  // namespace reef::standin
