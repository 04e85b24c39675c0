/*
 * Checks the seven-day event opened for a high VIP player who returns after a long absence. The
 * helper makes an account, backdates its last login and then connects, and the event is read from
 * the data sent to that client. Days can be claimed from the day they are reached until the event
 * ends, once each. Moving the clock and logging in again on the same device stands for the passing
 * days.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/text/strings.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr double kDay = 86'400;

class StandInHighVipBack : public StandInTest {
protected:
    StandInHighVipBack() { SetRules("standin.robots=0\nstandin.schedule=none"); }

    /// A guest of that VIP level whose last login was that many days ago, logging in now.
    TestClient& ComeBack(const std::string& device, int vip, int daysAway) {
        // The order matters: the account must exist before its notes can be changed, and they must
        // be changed before the client connects, because that login is the one that opens the
        // event.
        const Json login = LogInGuest(device);
        // The cast drops the fraction and leaves a whole day number: 172'900 seconds give day 2.
        const int64_t today = static_cast<int64_t>(ServerTime() / kDay);
        Change(static_cast<int>(Strings::ParseInt(login.String("userId"))),
               fmt::format(R"({{"vip": {}, "notes": {{"lastLoginDay": {}}}}})", vip, today - daysAway));
        return clients.emplace_back(*server, login);
    }

    /// The event of the fish game's data, or null.
    static Json EventOf(TestClient& client) {
        for (const Json& data : client.Take("game_data"))
            if (data.Int("gameId") == 28 && data.At("gdata").Has("high_vip_come_back_info"))
                return data.At("gdata").At("high_vip_come_back_info");
        // A null value tells the tests that no event was sent.
        return Json();
    }

    static Json Claim(TestClient& client, int day) {
        client.Ask("game", "high_vip_back_reward", Json::Object({{"day", day}}));
        return client.TakeOne("game_high_vip_back_reward");
    }
};

TEST_F(StandInHighVipBack, AReturnOpensSevenDaysEachPaidOnceWhenReached) {
    TestClient& back = ComeBack("returning-device", 5, 8);
    const Json event = EventOf(back);
    ASSERT_TRUE(event.IsObject());
    EXPECT_EQ(event.Int("dayIndex"), 1);
    EXPECT_EQ(event.Int("is_login_first"), 1);
    EXPECT_GT(event.Int("leftSeconds"), 6 * kDay);
    EXPECT_EQ(event.At("days").Members().size(), 7);
    // A day's state is 0 before it is reached, 1 while it can be claimed and 2 once it is paid.
    EXPECT_EQ(event.At("days").At("1").Int("state"), 1);
    EXPECT_EQ(event.At("days").At("2").Int("state"), 0);

    const Player before = PlayerOf(back.userId);
    const Json paid = Claim(back, 1);
    ASSERT_EQ(paid.Int("code"), 0);
    const Player after = PlayerOf(back.userId);
    for (const Json& reward : paid.At("res").At("rewards").Elements()) {
        const std::string name = reward.String("name");
        // Six characters are cut, the five of "item:" and the leading 1 of the number, so
        // "item:13101" gives 3101, the id under which the player holds it.
        const int item = name == "user:chip" ? 101 : name == "user:diamond" ? 102 : Strings::ParseInt(name.substr(6));
        EXPECT_EQ(after.Count(item) - before.Count(item), reward.Long("count")) << name;
    }

    // A second claim, a day not reached and a day outside the week pay nothing.
    EXPECT_EQ(Claim(back, 1).Int("code"), 1);
    // Code 1 means already paid, 2 a day that is not open or does not exist, and 3 that there is
    // no event at all.
    EXPECT_EQ(Claim(back, 2).Int("code"), 2);
    EXPECT_EQ(Claim(back, 0).Int("code"), 2);
    EXPECT_EQ(PlayerOf(back.userId).Describe(), after.Describe());

    back.Ask("game", "high_vip_back_status");
    const Json status = back.TakeOne("game_high_vip_back_status");
    EXPECT_EQ(status.At("res").At("days").At("1").Int("state"), 2);

    // A later login of the same day is no longer the first.
    TestClient& again = clients.emplace_back(*server, LogInGuest("returning-device"));
    const Json later = EventOf(again);
    ASSERT_TRUE(later.IsObject());
    // A second login must neither restart the event nor move it on a day.
    EXPECT_EQ(later.Int("dayIndex"), 1);
    EXPECT_EQ(later.Int("is_login_first"), 0);
}

TEST_F(StandInHighVipBack, EachDaysFirstLoginIsGreetedAndADayMissedWaits) {
    EXPECT_EQ(EventOf(ComeBack("greeted-device", 6, 10)).Int("is_login_first"), 1);
    // Each call adds a new client for the same account, so clients.back() is always the latest
    // login.
    const auto login = [&] { return EventOf(clients.emplace_back(*server, LogInGuest("greeted-device"))); };
    EXPECT_EQ(login().Int("is_login_first"), 0);

    Clock::Advance(2 * kDay);
    const Json third = login();
    // The day index follows the calendar and not the number of logins: two days after day 1 it is
    // 3, although day 2 had no login.
    EXPECT_EQ(third.Int("dayIndex"), 3);
    EXPECT_EQ(third.Int("is_login_first"), 1);
    EXPECT_EQ(login().Int("is_login_first"), 0);
    // The days before today are still to be claimed, and the one after is not yet.
    for (const char* day : {"1", "2", "3"}) EXPECT_EQ(third.At("days").At(day).Int("state"), 1) << day;
    EXPECT_EQ(third.At("days").At("4").Int("state"), 0);
    // Day 2 passed without a login and still pays on day 3.
    EXPECT_EQ(Claim(clients.back(), 2).Int("code"), 0);

    // A week after the return it is over.
    Clock::Advance(5 * kDay);
    TestClient& late = clients.emplace_back(*server, LogInGuest("greeted-device"));
    EXPECT_TRUE(EventOf(late).IsNull());
    // Day 7 was never claimed, but seven days after the return the event is gone, so the answer is
    // 3 and not 2.
    EXPECT_EQ(Claim(late, 7).Int("code"), 3);
}

TEST_F(StandInHighVipBack, NoEventWithoutBothTheLevelAndTheWeekAway) {
    struct Case {
        const char* device;
        int vip, daysAway;
    };
    // Each case misses one condition only. Level 5 with 8 days away opened the event above, so
    // level 4 fails on the level and 6 days on the absence.
    for (const Case& c : {Case{"low-device", 4, 8}, Case{"short-device", 5, 6}}) {
        TestClient& back = ComeBack(c.device, c.vip, c.daysAway);
        EXPECT_TRUE(EventOf(back).IsNull()) << c.device;
        EXPECT_EQ(Claim(back, 1).Int("code"), 3) << c.device;
        back.Ask("game", "high_vip_back_status", Json::Object());
        EXPECT_EQ(back.TakeOne("game_high_vip_back_status").Int("code"), 3) << c.device;
    }
}

}  // namespace
}  // namespace reef::standin
