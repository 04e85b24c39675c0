/*
 * Covers the gifts that cost nothing: relief for a player out of gold, the monthly sign-in, the
 * three-day gift and the New Year check-in. Each test claims, claims again to meet the refusal,
 * then moves the simulated clock and claims once more. Answers are taken off the client's queue as
 * they are read, so a check sees just what has arrived since the last one. Balances are often set
 * to zero first, which makes the gold afterwards equal the gift.
 */
#include "engine/base/clock.h"
#include "engine/text/date_time.h"
#include "standin/table/table.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kReliefWait = 30;
constexpr int64_t kRelief = 20000;
constexpr int64_t kDayMs = 86'400'000;

class StandInFreeRewards : public StandInTest {
protected:
    // With no catches, a shot costs gold and brings none back, which keeps the expected balances
    // exact.
    StandInFreeRewards() { SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=never"); }

    int64_t Gold(const TestClient& client) { return PlayerOf(client.userId).Count(kGold); }

    // Moves the clock forward by a whole day, then runs the server briefly so that it works at the
    // new time before the next request.
    void NextDay() {
        Clock::Simulate(Clock::NowMs() + kDayMs);
        Run(0.1);
    }

    /// The reasons of the claims' answers, in turn.
    static std::vector<int> Claims(TestClient& client) {
        std::vector<int> reasons;
        for (const Json& answer : client.Take("fish_benefits_get")) reasons.push_back(answer.Int("reason"));
        return reasons;
    }
};

TEST_F(StandInFreeRewards, ABrokeSeatIsAnnouncedOnceAndItsReliefPaysAfterTheWait) {
    TestClient &broke = Join(), &rich = Join();
    // The shot costs 10 and leaves 5, which is too little for another one.
    Change(broke.userId, R"({"level": 100, "gold": 15})");
    Change(rich.userId, R"({"level": 100, "gold": 100000})");
    broke.Sit();
    rich.Sit();
    broke.TakeKeys();
    rich.TakeKeys();

    broke.Fire(1);
    Run(0.5);
    EXPECT_THAT(broke.Take("bkrpt"), IsEmpty()) << "its bullet may still catch";
    Run(2);
    // Both players at the table hear that the seat is bankrupt, but the countdown goes to the
    // broke one alone.
    for (TestClient* client : {&broke, &rich}) EXPECT_EQ(client->TakeOne("bkrpt").Int("seatId"), broke.seat);
    EXPECT_THAT(rich.Take("fish_benefits_countdown"), IsEmpty());
    // The 5 left over are held back and not lost: they return with the relief, making 20005.
    EXPECT_EQ(Gold(broke), 0) << "as the client shows a bankrupt player";
    const Json countdown = broke.TakeOne("fish_benefits_countdown");
    EXPECT_EQ(countdown.Int("senconds"), kReliefWait);
    EXPECT_EQ(countdown.Long("sendChips"), kRelief);
    EXPECT_EQ(countdown.Int("leftTimes"), 3);

    broke.Call("get_benefits");
    rich.Call("get_benefits");
    Run(kReliefWait);
    EXPECT_THAT(broke.Take("bkrpt"), IsEmpty()) << "announced once";
    broke.Call("get_benefits");
    broke.Call("get_benefits");
    // 3 is the claim made before the wait is over, 0 the one that pays, and 1 the one with nothing
    // to claim. The rich player's claim gets the same 1.
    EXPECT_THAT(Claims(broke), ElementsAre(3, 0, 1));
    EXPECT_THAT(Claims(rich), ElementsAre(1));
    EXPECT_EQ(Gold(broke), 5 + kRelief) << "what was too little for a shot comes back with the relief";
    EXPECT_EQ(Gold(rich), 100000);
}

TEST_F(StandInFreeRewards, TheLobbyOffersReliefOnlyToTheBrokeAndThreeTimesADay) {
    TestClient& client = Join();
    Change(client.userId, R"({"gold": 5000})");
    // In the lobby it is this login request that announces relief, so it must precede the claim.
    client.Ask("fish_benefits", "login");
    for (const char* key : {"fish_benefits_useup", "fish_benefits_countdown", "fish_benefits_timesLeft"})
        EXPECT_THAT(client.Take(key), IsEmpty()) << "a rich player is never told of relief";

    for (int claim = 0; claim < 3; ++claim) {
        // The relief of the round before left the player with 20000, so the gold is emptied again
        // or no relief would be offered. The times left then read 3, 2 and 1.
        Change(client.userId, R"({"gold": 0})");
        client.Ask("fish_benefits", "login");
        EXPECT_EQ(client.TakeOne("fish_benefits_countdown").Int("leftTimes"), 3 - claim);
        Run(kReliefWait);
        client.Ask("fish_benefits", "get");
        EXPECT_THAT(Claims(client), ElementsAre(0));
    }
    // A fourth time broke on the same day: the login reports the relief as used up, and the claim
    // is refused with 2.
    Change(client.userId, R"({"gold": 0})");
    client.Ask("fish_benefits", "login");
    client.Ask("fish_benefits", "get");
    EXPECT_EQ(client.Take("fish_benefits_useup").size(), 1u);
    EXPECT_EQ(client.TakeOne("fish_benefits_timesLeft").Int("left"), 0);
    EXPECT_THAT(Claims(client), ElementsAre(2));

    NextDay();
    // Starts a countdown on the new day that is left unclaimed on purpose; the login a day later
    // pays it out.
    client.Ask("fish_benefits", "login");
    client.TakeOne("fish_benefits_countdown");
    NextDay();
    client.Ask("fish_benefits", "login");
    EXPECT_EQ(client.TakeOne("fish_benefits_yesterday_send").Long("chip"), kRelief) << "the wait was never claimed";
    // The gold was 0 since the last claim, so the balance is that one late relief.
    EXPECT_EQ(Gold(client), kRelief);
}

TEST_F(StandInFreeRewards, SignsOnceADayThroughTheMonth) {
    TestClient& client = Join();
    const auto month = [&] {
        client.Ask("month_checkin_fish", "update_new");
        return client.TakeOne("month_checkin_fish_update_new");
    };
    const auto sign = [&] {
        client.Ask("month_checkin_fish", "checkin_new");
        return client.TakeOne("month_checkin_fish_checkin_new");
    };
    Json state = month();
    EXPECT_EQ(state.At("items").Size(), 30u);
    EXPECT_EQ(state.At("count").Size(), 30u);
    EXPECT_EQ(state.At("especial").Size(), 30u);
    EXPECT_EQ(state.Int("isCheckined"), 0);

    const int64_t before = Gold(client);
    const Json signed_ = sign();
    EXPECT_EQ(signed_.Int("code"), 0);
    // The first day's reward is gold, so the balance can be checked directly.
    EXPECT_EQ(Gold(client) - before, signed_.At("rwd").At(0).Long("count"));
    EXPECT_EQ(sign().Int("code"), 1);
    state = month();
    EXPECT_EQ(state.Int("days"), 1);
    EXPECT_EQ(state.Int("isCheckined"), 1);

    NextDay();
    EXPECT_EQ(month().Int("isCheckined"), 0);
    // On the second day the first reward is an item instead: 13101 is item 3101 plus 10000.
    EXPECT_EQ(sign().At("rwd").At(0).String("name"), "item:13101");
    EXPECT_EQ(PlayerOf(client.userId).Count(3101) >= 2, true);
}

TEST_F(StandInFreeRewards, TheThreeDayGiftPaysOneGiftADay) {
    TestClient& client = Join();
    const auto info = [&] {
        client.Ask("game", "get_new_user_3day_gift_info");
        return client.TakeOne("game_get_new_user_3day_gift_info");
    };
    const auto claim = [&] {
        client.Ask("game", "get_new_user_3day_gift_reward");
        return client.TakeOne("game_get_new_user_3day_gift_reward").Int("code");
    };
    for (int day = 0; day < 3; ++day) {
        Json state = info();
        EXPECT_EQ(state.Int("code"), 0);
        EXPECT_EQ(state.Int("reward_day"), day);
        EXPECT_EQ(state.Int("today_state"), 0);
        EXPECT_EQ(claim(), 0);
        EXPECT_EQ(claim(), 1);
        state = info();
        // Claiming marks today as taken but does not move the day on; reward_day advances only
        // with the clock.
        EXPECT_EQ(state.Int("reward_day"), day);
        EXPECT_EQ(state.Int("today_state"), 1);
        NextDay();
    }
    // The loop ends by moving to a fourth day, when neither the information nor a claim is to be
    // had.
    EXPECT_EQ(info().Int("code"), 1);
    EXPECT_EQ(claim(), 1);
    client.Ask("game", "get_new_user_3day_gift_leds");
    EXPECT_EQ(client.TakeOne("game_get_new_user_3day_gift_leds").At("msgs").Size(), 6u);
}

TEST_F(StandInFreeRewards, TheNewYearCheckInPaysEachOfItsDaysOnceForAStrongEnoughCannon) {
    SetRules("standin.festival=new_year");
    TestClient& client = Join();
    const auto info = [&] {
        client.Ask("game", "new_year_checkin_info");
        return client.TakeOne("game_new_year_checkin_info").At("activity_info");
    };
    const auto claim = [&](int day) {
        client.Ask("game", "new_year_checkin_reward", Json::Object({{"checkin_id", day}}));
        return client.TakeOne("game_new_year_checkin_reward").Int("res_code");
    };
    const auto on = [&](int year, int month, int day) {
        // Noon in local time keeps the date well away from midnight, where the short run that
        // follows could tip it into the next day.
        Clock::Simulate(DateTime{year, month, day, 12}.LocalToUnixMs());
        Run(0.1);
    };
    struct Date {
        int year, month, day;
        int festivalDay;  // 0 when no festival runs
    };
    // The festival spans the turn of the year: 31 December is day 1, so 3 January is day 4 and 6
    // January day 7. The dates on either side give 0.
    for (const Date& date : {Date{2026, 12, 30, 0}, Date{2026, 12, 31, 1}, Date{2027, 1, 3, 4}, Date{2027, 1, 6, 7},
                             Date{2027, 1, 7, 0}, Date{2027, 6, 1, 0}}) {
        on(date.year, date.month, date.day);
        EXPECT_EQ(info().Int("checkIn_id"), date.festivalDay) << date.year << "-" << date.month << "-" << date.day;
    }

    on(2026, 12, 31);
    // Gold starts at 0 so that the sums below are the gifts alone: 20000 for day 1, then 70000
    // once day 3 has added 50000.
    Change(client.userId, R"({"weapon": 2101, "gold": 0})");
    EXPECT_EQ(info().Int("is_gun_limit"), 1);
    EXPECT_EQ(claim(1), 3) << "the cannon is below the bar";
    // The bar lies above cannon 2101 and no higher than 2110.
    Change(client.userId, R"({"weapon": 2110})");
    EXPECT_EQ(info().Int("is_gun_limit"), 0);
    EXPECT_EQ(claim(2), 4) << "only today's day is taken";
    EXPECT_EQ(claim(1), 0);
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), 20000);
    EXPECT_EQ(claim(1), 1) << "once";
    EXPECT_EQ(info().Int("has_got"), 1);

    on(2027, 1, 2);  // the second day is missed
    EXPECT_EQ(info().Int("has_got"), 0);
    // The missed day neither blocks the third nor is made up: taken_days holds two entries, not
    // three.
    EXPECT_EQ(claim(3), 0);
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), 70000);
    EXPECT_EQ(info().At("taken_days").Size(), 2u);

    on(2027, 12, 31);  // a year on, the festival starts afresh
    EXPECT_EQ(info().Int("has_got"), 0);
    EXPECT_EQ(info().At("taken_days").Size(), 0u);
    EXPECT_EQ(claim(1), 0);
    // Two days after the seventh and last day, 6 January, the claim gets 2, unlike the 4 given for
    // a wrong day while the festival runs.
    on(2028, 1, 8);
    EXPECT_EQ(claim(1), 2) << "over";
}

}  // namespace
}  // namespace reef::standin
