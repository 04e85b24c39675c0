/*
 * Spins the mammon slot machine and reconciles three accounts of it: the player's gold, the
 * machine's running total and the board of recent wins. Stakes are taken from the machine's own
 * list, not fixed here, so the tests follow a change of that list. The refusal test then exhausts
 * a day's spins and moves the clock to the next day and past the week, watching the state and the
 * reply codes change together.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/text/strings.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr double kDay = 86'400;

class StandInFortuneSlot : public StandInTest {
protected:
    StandInFortuneSlot() { SetRules("standin.robots=0\nstandin.schedule=none"); }

    TestClient& Guest(const std::string& device, int64_t gold) {
        const Json login = LogInGuest(device);
        // Doubled braces are literal ones to fmt, so a gold of 500 gives {"gold": 500}. The
        // balance is set before the client connects.
        Change(static_cast<int>(Strings::ParseInt(login.String("userId"))), fmt::format(R"({{"gold": {}}})", gold));
        return clients.emplace_back(*server, login);
    }

    static Json Ask(TestClient& client, const char* action, Json params = Json::Object()) {
        client.Ask("game", action, std::move(params));
        return client.TakeOne(std::string("game_") + action);
    }
    static Json Spin(TestClient& client, int chip) {
        return Ask(client, "mammon_slot_once", Json::Object({{"chip", chip}}));
    }
};

TEST_F(StandInFortuneSlot, ASpinTakesItsStakeAndPaysWhatItDrew) {
    TestClient& client = Guest("slot-device", 10'000'000);
    const Json info = Ask(client, "mammon_info");
    ASSERT_FALSE(info.At("chips").Elements().empty());
    EXPECT_GT(info.Int("endTime"), info.Int("startTime"));
    const int chip = info.At("chips").At(size_t{1}).AsInt();
    const int spinsLeft = Ask(client, "mammon_get_total_info").At("res").Int("left_slot_count");
    ASSERT_GT(spinsLeft, 0);

    int64_t staked = 0, won = 0;
    Json last;
    for (int spin = 0; spin < 12; ++spin) {
        const int64_t before = PlayerOf(client.userId).Count(101);
        last = Spin(client, chip);
        ASSERT_EQ(last.Int("code"), 0);
        int64_t gold = 0;
        for (const Json& reward : last.At("res").At("rewards").Elements())
            if (reward.String("name") == "user:chip") gold += reward.Long("count");
        // The balance moves by winnings less stake: with a stake of 100 and gold rewards of 250 it
        // rises by 150, and with no gold it falls by 100. Other prizes are left out of the sum, as
        // they do not touch item 101.
        EXPECT_EQ(PlayerOf(client.userId).Count(101) - before, gold - chip);
        staked += chip;
        won += gold;
    }
    const Json total = Ask(client, "mammon_get_total_info").At("res");
    EXPECT_EQ(total.Int("left_slot_count"), spinsLeft - 12);
    EXPECT_EQ(total.Long("charged"), staked);
    // The machine runs for a week, so on its first day more than six days must remain; one second
    // is allowed for slack.
    EXPECT_GT(total.Int("left_seconds"), 6 * kDay - 1);
    // The board lists what the spins won, newest first, each with its time.
    const Json recent = Ask(client, "mammon_recent_slot_record").At("res");
    int64_t listed = 0;
    for (const Json& win : recent.Elements()) {
        EXPECT_GT(win.Int("seconds"), 0);
        if (win.String("name") == "user:chip") listed += win.Long("count");
    }
    // Twelve spins can win more often than the list shows. A list of ten may have dropped older
    // wins, so its sum is compared with the total only when it is shorter.
    if (std::ssize(recent.Elements()) < 10) {
        EXPECT_EQ(listed, won);
    }
}

TEST_F(StandInFortuneSlot, RefusalsTakeNothing) {
    TestClient& poor = Guest("poor-device", 500);
    const Json chips = Ask(poor, "mammon_info").At("chips");
    const int least = chips.At(size_t{0}).AsInt();
    // Compared at the very end of the test, after the other guest's spins and the clock's moves,
    // so it also shows that those leave this player alone.
    const Json before = PlayerOf(poor.userId).Describe();
    struct Case {
        int chip, code;
    };
    // No gold for the stake, and an amount that the machine does not take.
    for (const Case& c : {Case{least, 1}, Case{least + 1, 4}, Case{-least, 4}})
        EXPECT_EQ(Spin(poor, c.chip).Int("code"), c.code) << c.chip;
    EXPECT_EQ(Ask(poor, "mammon_get_total_info").At("res").Long("charged"), 0);

    // A day's spins are spent once; the next day brings them back.
    TestClient& rich = Guest("rich-device", 100'000'000);
    // The allowance is read from the server, so the loop spends exactly what the day gives and the
    // spin after it is the first too many.
    int spins = Ask(rich, "mammon_get_total_info").At("res").Int("left_slot_count");
    while (spins-- > 0) ASSERT_EQ(Spin(rich, least).Int("code"), 0);
    const Json spent = Spin(rich, least);
    EXPECT_EQ(spent.Int("code"), 2);
    // The state is 0 while spins are left, 1 when the day's are spent and 2 when the event is
    // over.
    EXPECT_EQ(spent.At("res").Int("state"), 1);
    Clock::Advance(kDay);
    EXPECT_EQ(Ask(rich, "mammon_get_total_info").At("res").Int("state"), 0);
    EXPECT_EQ(Spin(rich, least).Int("code"), 0);

    // Once the week is over, nothing spins and the centre no longer lists it.
    Clock::Advance(7 * kDay);
    // Read after the clock has moved, so only the refused spin lies between the two readings.
    const int64_t gold = PlayerOf(rich.userId).Count(101);
    EXPECT_EQ(Spin(rich, least).Int("code"), 3);
    EXPECT_EQ(Ask(rich, "mammon_get_total_info").At("res").Int("state"), 2);
    EXPECT_EQ(PlayerOf(rich.userId).Count(101), gold);
    rich.Ask("activity_fish", "update");
    EXPECT_THAT(rich.TakeOne("activity_fish_update").Dump(), ::testing::Not(::testing::HasSubstr("mammon")));
    EXPECT_EQ(PlayerOf(poor.userId).Describe().Dump(), before.Dump());
}

}  // namespace
}  // namespace reef::standin
