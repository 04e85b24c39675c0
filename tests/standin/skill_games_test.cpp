#include "engine/base/clock.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr int64_t kDayMs = 86'400'000;
constexpr int kRoundsPerDay = 10;

/// The penguin's and the jump game's rounds, played by a client that sends the best move it can forge.
class StandInSkillGames : public StandInTest {
protected:
    StandInSkillGames() { Change(client.userId, R"({"level": 100, "gold": 1000000})"); }

    int64_t Gold() { return PlayerOf(client.userId).Count(kGold); }
    int64_t Diamonds() { return PlayerOf(client.userId).Count(kDiamonds); }

    Json Ask(std::string_view action, Json params = Json::Object()) {
        client.Ask("game", action, std::move(params));
        return client.TakeOne(fmt::format("game_{}", action));
    }
    Json Push(float power) { return Ask("push_push_end_game", Json::Object({{"power", power}})); }
    Json Leap(float charge) { return Ask("jump_jump_leap", Json::Object({{"charge", charge}})); }

    TestClient& client = Join();
};

// 60 stops the penguin on the last cell, the best, after it has slid for nearly ten seconds.
constexpr float kBestPower = 60;

TEST_F(StandInSkillGames, APushIsPaidOnlyOnceItsSlideCouldBeOver) {
    const int64_t before = Gold(), diamonds = Diamonds();
    ASSERT_EQ(Ask("push_push_start_game").Int("code"), 0);
    EXPECT_EQ(Push(kBestPower).Int("code"), 2) << "heard at once";
    Run(3);
    EXPECT_EQ(Push(kBestPower).Int("code"), 2) << "the penguin is still sliding";
    EXPECT_EQ(Gold(), before - 2000);

    Run(7);
    const Json paid = Push(kBestPower);
    EXPECT_EQ(paid.Int("code"), 0) << "the round that was heard too soon is still open";
    EXPECT_EQ(paid.Int("cell"), 14);
    EXPECT_EQ(Gold(), before - 2000 + 12000);
    EXPECT_EQ(Diamonds(), diamonds + 20);
    Run(15);
    EXPECT_EQ(Push(kBestPower).Int("code"), 1) << "a round pays once";

    // A weak flick stops at once, and is paid at once.
    ASSERT_EQ(Ask("push_push_start_game").Int("code"), 0);
    const Json weak = Push(1);
    EXPECT_EQ(weak.Int("code"), 0);
    EXPECT_EQ(weak.Int("cell"), 0);
}

TEST_F(StandInSkillGames, APowerThatNoFlickCanGiveIsRefusedAndTheRoundKept) {
    ASSERT_EQ(Ask("push_push_start_game").Int("code"), 0);
    Run(20);
    const int64_t paid = Gold();
    // The strongest flick crosses the whole screen in one step of 0.02 s: 640 / 0.02 / 45, about 711.
    for (const float forged : {712.f, 5000.f, -1.f}) {
        EXPECT_EQ(Push(forged).Int("code"), 1) << forged;
    }
    EXPECT_EQ(Gold(), paid);
    EXPECT_EQ(Push(711).Int("code"), 0) << "the hardest flick a hand can give";
}

TEST_F(StandInSkillGames, EachGameHasTenRoundsADay) {
    for (int round = 0; round < kRoundsPerDay; ++round) {
        const Json started = Ask("push_push_start_game");
        ASSERT_EQ(started.Int("code"), 0) << round;
        EXPECT_EQ(started.Int("left"), kRoundsPerDay - round - 1);
        ASSERT_EQ(Push(1).Int("code"), 0);
        ASSERT_EQ(Ask("jump_jump_start_game").Int("code"), 0) << round;
        ASSERT_EQ(Leap(0).Int("code"), 0) << "a leap of nothing falls at once";
    }
    const int64_t spent = Gold();
    for (const std::string_view game : {"push_push", "jump_jump"}) {
        const Json refused = Ask(fmt::format("{}_start_game", game));
        EXPECT_EQ(refused.Int("code"), 2) << game;
        EXPECT_EQ(refused.Int("left"), 0);
        EXPECT_EQ(Ask(fmt::format("{}_info", game)).Int("left"), 0);
    }
    EXPECT_EQ(Gold(), spent) << "a refused round costs nothing";

    Clock::Simulate(Clock::NowMs() + kDayMs);
    EXPECT_EQ(Ask("push_push_info").Int("left"), kRoundsPerDay);
    EXPECT_EQ(Ask("jump_jump_start_game").Int("code"), 0);
}

TEST_F(StandInSkillGames, ALeapIsHeardOnlyOnceTheBarCouldReachItsChargeAndTheLastLeapHasLanded) {
    // The first course's gaps are 0.17, 0.28 and 0.37: charges of 0.57, 0.8 and 1.06 land in the middle of each crate.
    const int64_t before = Gold();
    ASSERT_EQ(Ask("jump_jump_start_game").Int("code"), 0);
    EXPECT_EQ(Leap(0.57f).Int("code"), 2) << "the bar takes 0.63 s to rise to 0.57";
    Run(0.7);
    const Json first = Leap(0.57f);
    EXPECT_EQ(first.Int("code"), 0);
    EXPECT_EQ(first.Int("landed"), 1);
    // That leap is in the air for half a second, and the bar then needs 0.9 s to reach 0.8.
    Run(1);
    EXPECT_EQ(Leap(0.8f).Int("code"), 2);
    Run(0.5);
    EXPECT_EQ(Leap(0.8f).Int("landed"), 1);
    Run(0.5 + 1.2 + 0.1);
    const Json last = Leap(1.06f);
    EXPECT_EQ(last.Int("over"), 1);
    EXPECT_EQ(Gold(), before - 1000 + 800 + 1500 + 3000);
    EXPECT_EQ(Leap(1.06f).Int("code"), 1) << "a round pays once";
    EXPECT_EQ(Leap(1.3f).Int("code"), 1) << "no charge goes beyond the bar's top";
}

}  // namespace
}  // namespace reef::standin
