/*
 * Checks a daily number lottery: a player buys numbers for gold, a finished day is drawn, and the
 * nearest numbers win. Buy, Info and Draw each send one request and return its reply. Asking about
 * a finished day also pays its prize, so the tests read the gold before they ask. The login is
 * kept apart from the constructor because one test kills the server and has to connect again.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/text/date_time.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr int kPrice = 20'000, kMostADay = 5;

/// The stand-in's day, that many days from today, as the cat names it.
std::string Day(int days) {
    // ServerTime counts in seconds and DateTime in milliseconds. The result serves both as the
    // name of the current period and as the key of a day in the player's notes.
    return DateTime::Local(static_cast<int64_t>(ServerTime() * 1000)).AddDays(days).Format("yyyyMMdd");
}

class StandInMoneyCat : public StandInTest {
protected:
    StandInMoneyCat() {
        SetRules("standin.robots=0\nstandin.schedule=none");
        LogIn();
    }

    Json Buy() {
        client->Ask("game", "money_cat_join");
        const Json reply = client->TakeOne("game_money_cat_join");
        // A purchase can also send the activity's info. It is dropped here so that a later Info()
        // reads the answer to its own request.
        client->Take("game_money_cat_act_info");
        return reply;
    }
    Json Info() {
        client->Ask("game", "money_cat_act_info");
        return client->TakeOne("game_money_cat_act_info");
    }
    Json Draw(int daysBefore) {
        client->Ask("game", "money_cat_lottery_list", Json::Object({{"daysBefore", daysBefore}}));
        return client->TakeOne("game_money_cat_lottery_list");
    }

    // Uses the same device name at each login and points client at the newest connection, which
    // the helpers then use.
    void LogIn() { client = &clients.emplace_back(*server, LogInGuest("cat-device")); }

    TestClient* client = nullptr;
};

TEST_F(StandInMoneyCat, ANumberCostsItsGoldAndIsRefusedWhenClosedPoorOrTheDayIsFull) {
    Player before = PlayerOf(client->userId);
    const Json bought = Buy();
    ASSERT_EQ(bought.Int("code"), 0);
    EXPECT_EQ(PlayerOf(client->userId).Count(101), before.Count(101) - kPrice);
    const Json info = Info().At("actInfo");
    EXPECT_THAT(info.At("myLotteryNumberList").AsList<int>(), testing::ElementsAre(bought.Int("lotteryNumber")));
    EXPECT_EQ(info.String("numberOfPeriods"), Day(0));
    EXPECT_GT(info.Int("leftTime"), 0);

    Change(client->userId, R"({"gold": 1000})");
    before = PlayerOf(client->userId);
    EXPECT_EQ(Buy().Int("code"), 2) << "too poor";
    // Describe covers the player as a whole, so comparing it shows that a refusal changed nothing,
    // not just the gold.
    EXPECT_EQ(PlayerOf(client->userId).Describe(), before.Describe());

    // Plenty of gold, so that the refusal after the fifth number can come only from the day's
    // limit.
    Change(client->userId, R"({"gold": 1000000})");
    std::vector<int> numbers{bought.Int("lotteryNumber")};
    // Starts at 1 because the number bought above counts towards the five.
    for (int i = 1; i < kMostADay; ++i) numbers.push_back(Buy().Int("lotteryNumber"));
    // adjacent_find sees only neighbours, so equal numbers must first be sorted side by side.
    std::ranges::sort(numbers);
    EXPECT_EQ(std::ranges::adjacent_find(numbers), numbers.end()) << "a player's numbers of a day differ";
    before = PlayerOf(client->userId);
    EXPECT_EQ(Buy().Int("code"), 3) << "the day's numbers are used up";
    EXPECT_EQ(PlayerOf(client->userId).Describe(), before.Describe());

    // The day is still full, yet the answer is 1 and not 3: being closed is checked ahead of the
    // limit.
    SetRules("standin.money_cat=false");
    EXPECT_EQ(Buy().Int("code"), 1) << "closed";
    EXPECT_EQ(PlayerOf(client->userId).Describe(), before.Describe());
}

TEST_F(StandInMoneyCat, AFinishedDayIsDrawnTheSameAfterARestartAndPaysTheNearestNumbersOnce) {
    // Asked while the player holds no number for yesterday: the rank is empty, but the draw and
    // its ten rows are there.
    const Json empty = Draw(1).At("lotteryList");
    const int drawn = empty.Int("numberA");
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 1000);
    EXPECT_EQ(empty.At("myLotteryInfo").String("rank"), "");
    EXPECT_EQ(empty.At("rankList").Size(), 10);

    Kill();
    LogIn();
    // Yesterday the player held the drawn number and one as far from it as can be.
    const std::string yesterday = Day(-1);
    // Picks the end of 0 to 999 farther from the drawn number: 200 gives 999, and 700 gives 0. The
    // distance is at least 500 either way.
    const int far = drawn < 500 ? 999 : 0;
    // The far number is stored first and the drawn one second, so the reply below, which lists the
    // drawn one first, must have sorted them by nearness.
    Change(client->userId, fmt::format(R"({{"notes": {{"money_cat": {{"days": {{"{}": {{"numbers": [{}, {}]}}}}}}}}}})",
                                       yesterday, far, drawn));
    // Read before Draw, because that request pays the prize.
    const int64_t gold = PlayerOf(client->userId).Count(101);
    const Json list = Draw(1);
    const Json mine = list.At("lotteryList").At("myLotteryInfo");
    EXPECT_EQ(list.At("lotteryList").Int("numberA"), drawn) << "the draw follows from the date";
    const int rank = std::stoi(mine.String("rank"));
    EXPECT_LE(rank, 2) << "only a house number equal to the drawn one stands before it";
    EXPECT_THAT(mine.At("lotteryNumberList").AsList<int>(), testing::ElementsAre(drawn, far));
    // Ranks count from 1 and rows from 0.
    const Json row = list.At("lotteryList").At("rankList").At(static_cast<size_t>(rank - 1));
    // Numbers in the rows are padded to three digits, so 7 reads 007.
    EXPECT_EQ(row.String("lotteryNumber"), fmt::format("{:03}", drawn));
    EXPECT_EQ(row.String("reward"), rank == 1 ? "300000" : "150000");
    EXPECT_EQ(mine.Int("reward"), std::stoi(row.String("reward"))) << "the far number wins nothing";
    EXPECT_EQ(list.Int("won"), mine.Int("reward"));
    EXPECT_EQ(PlayerOf(client->userId).Count(101), gold + mine.Int("reward"));

    // Both requests report what they paid through won, so both must say 0 once the day is settled.
    EXPECT_EQ(Info().Int("won"), 0) << "a day is paid once";
    EXPECT_EQ(Draw(1).Int("won"), 0);
    EXPECT_EQ(PlayerOf(client->userId).Count(101), gold + mine.Int("reward"));
}

TEST_F(StandInMoneyCat, TheRewardListNamesEachPlacesGoldAndTheCentreListsTheCatWhileItRuns) {
    client->Ask("game", "money_cat_reward_list");
    const std::vector<int> places = client->TakeOne("game_money_cat_reward_list").At("rewardList").AsList<int>();
    ASSERT_EQ(places.size(), 10);
    // With greater the places must not rise from first to last, though equal rewards may stand
    // side by side.
    EXPECT_TRUE(std::ranges::is_sorted(places, std::greater{}));

    const auto listed = [&] {
        client->Ask("activity_fish", "update");
        const Json list = client->TakeOne("activity_fish_update");
        // The search includes the quotes, so a longer name that merely begins with money_cat does
        // not count as a match.
        return list.Dump().find("\"money_cat\"") != std::string::npos;
    };
    EXPECT_TRUE(listed());
    SetRules("standin.money_cat=false");
    EXPECT_FALSE(listed());
}

}  // namespace
}  // namespace reef::standin
