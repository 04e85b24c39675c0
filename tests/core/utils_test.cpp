/*
 * Compares the helpers for text, time, input checks and geometry with worked examples. The text
 * and time cases share a fixture that loads the packed content and stops the clock at a known
 * local moment, so that whole strings can be expected. The server clock cases set the clock
 * themselves, because their results depend on both the simulated device time and the last stamp.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "config/config.h"
#include "config/texts.h"
#include "core/global.h"
#include "core/utils/conversions.h"
#include "core/utils/device.h"
#include "core/utils/geometry.h"
#include "core/utils/input_checks.h"
#include "core/utils/number_format.h"
#include "core/utils/server_clock.h"
#include "core/utils/time_format.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "tests/support/packed_content.h"

namespace reef::Utils {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class FormatsTest : public testing::Test {
protected:
    // The offset has to be set before the last line, which reads 00:30 as local time. That moment
    // is 16:30 UTC on 4 March, so a helper that ignored the offset would print the wrong day.
    FormatsTest() {
        MountPackedContent();
        Config::Init();
        Clock::SetUtcOffset(8 * kSecondsPerHour);
        Clock::Simulate(DateTime::Parse("2024-03-05 00:30:00").LocalToUnixMs());
    }
};

// The helpers cut the remainder differently. MoneyFormat rounds 1,234,567,890 to 12.35亿 but drops
// the rest of 123,456 to give 12万. FormatNumber cuts, so 129,999,999 stays 1.29亿, and it shows
// fewer decimals as the figure grows: 99.9亿, then 123亿.
TEST_F(FormatsTest, AmountsChangeUnitAtTheirBounds) {
    const auto money = +[](int64_t n) { return MoneyFormat(n, 6); };
    const std::tuple<std::string (*)(int64_t), int64_t, const char*> cases[] = {
        {GetGainNumberStringWithWan, 9'999, "9999"},
        {GetGainNumberStringWithWan, 12'345'678, "1,234万"},
        {money, 99'999, "99,999"},
        {money, 123'456, "12万"},
        {money, 999'999'999, "99,999万"},
        {money, 1'234'567'890, "12.35亿"},
        {money, 10'000'000'000, "100亿"},
        {FormatNumber, -5000, "-5000"},
        {FormatNumber, 999'999, "999,999"},
        {FormatNumber, 1'000'000, "100万"},
        {FormatNumber, 100'000'000, "1亿"},
        {FormatNumber, 129'999'999, "1.29亿"},
        {FormatNumber, 9'999'999'999, "99.9亿"},
        {FormatNumber, 12'345'678'901, "123亿"},
        {FormatNumber, 123'456'789'012, "1,234亿"},
        {FormatNumberReward, 99'999, "99999"},
        {FormatNumberReward, 100'000, "10万"},
        {FormatNumberReward, 123'456'789'012, "1234亿"},
        {FormatNumberWeaponMulti, 2'000'000, "2万"},
        {FormatNumberToKM, 999'999'999, "999M"},
        {FormatNumberToKM, 1'000'000'000, "1B"},
        {FormatNumberToIntKMB, 9'999'999, "9999K"},
        {FormatNumberToFloatKMB, 1'234'567, "1.234567M"},
    };
    for (const auto& [format, amount, text] : cases) EXPECT_EQ(format(amount), text) << amount;
    Global::lang = "EN";
    EXPECT_EQ(money(12'345'678), "12,345K");
    EXPECT_EQ(money(123'456'789), "123M");
}

TEST_F(FormatsTest, DatesAreLocal) {
    const int64_t now = Clock::NowSeconds(), later = now + 7 * kSecondsPerDay;
    EXPECT_EQ(Timestamp2Date(now, later), "03月05日-03月12日");
    EXPECT_EQ(Timestamp2Range(now, later), "2024.03.05-2024.03.12");
    // Text is read as epoch seconds and shifted to local time; the integer overload on the next
    // line applies no offset.
    EXPECT_EQ(GetDateTime("60").Format("HH:mm"), "08:01");
    EXPECT_EQ(GetDateTime(60).Format("HH:mm"), "00:01");
    EXPECT_EQ(FormatDate("2024-03-05 10:00:00", "2024-11-12 23:59"), "3月5日10:00-11月12日23:59");
    EXPECT_THROW(FormatDate("2024-03-05", "2024-03-05"), Error);
}

TEST_F(FormatsTest, CountdownsRunOut) {
    EXPECT_EQ(FormatCountdown(-1), "00:00:00");
    EXPECT_EQ(FormatCountdown(360'061), "100:01:01");
    for (const auto& [seconds, text] : {std::pair{86'700, "1d:0h:5m"}, {3'600, "1h:0m"}, {60, "1m:0s"}, {59, "59s"}}) {
        EXPECT_EQ(FormatCountdown2(seconds), text);
    }
    EXPECT_EQ(CalcCountdown("2024-03-07 03:34:05"), "2天03:04:05");
    EXPECT_EQ(CalcCountdown("2024-03-05 00:30:00"), "");
    EXPECT_THROW(CalcCountdown("2024/3/7 03:34:05"), Error);

    // The second argument counts weeks from the start. One week from 26 February ended on 4 March,
    // as 2024 is a leap year; two weeks end on 11 March 05:30, 6 days and 5 hours from now.
    EXPECT_EQ(CalcWeekLeft("2024-02-26 05:30:00", 1), Config::Str("string_weekzerolefttime"));
    EXPECT_EQ(CalcWeekLeft("2024-02-26 05:30:00", 2), Config::StrFormat("string_weeklefttime", 6, 5));
    EXPECT_EQ(CalcWeekLeft("2024-03-05 00:30:00", 1), "");
    // Days are rounded up. One week from 28 February 00:30 ends exactly a day from now, and one
    // second more makes it two days. From 27 February the end is now, which gives an empty string.
    EXPECT_EQ(CalcDayLeft("2024-02-28 00:30:00", 1), "1天");
    EXPECT_EQ(CalcDayLeft("2024-02-28 00:30:01", 1), "2天");
    EXPECT_EQ(CalcDayLeft("2024-02-27 00:30:00", 1), "");
    EXPECT_EQ(CalcLeftTime(std::to_string(Clock::NowSeconds() + 30)), "\n00:00:30");
    EXPECT_EQ(CalcLeftTime(std::to_string(Clock::NowSeconds() + kSecondsPerDay)), "1天");
}

TEST(ServerClock, FollowsTheLastStamp) {
    Clock::Simulate(5000);
    // The second value is the moment elapsed time is counted from: 100 seconds before the stamp,
    // plus the 2 simulated ones, makes 102.
    SetServerTime(1'700'000'000.5, 1'699'999'900.5);
    Clock::Advance(2);
    EXPECT_EQ(GetServerNowTime(), 1'700'000'002'500);
    EXPECT_DOUBLE_EQ(GetServerTimeElapse(), 102);
    EXPECT_DOUBLE_EQ(GetServerTimeElapse(1'699'999'901), 0.5);

    // A zero start keeps the earlier one, and the refused stamp must change nothing:
    // 1,699,999,950.5 less 1,699,999,900.5 is still 50.
    SetServerTime(1'699'999'950.5, 0);
    EXPECT_THROW(SetServerTime(1, 1e300), Error);
    EXPECT_DOUBLE_EQ(GetServerTimeElapse(), 50);
}

TEST(ServerClock, StampsDoNotShiftWithSummerTime) {
    // This zone is one hour ahead of UTC in winter and two in summer, so noon UTC in July has to
    // read as hour 14.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    Clock::SetUtcOffset(std::nullopt);
    const int64_t july = DateTime::Parse("2024-07-01 12:00").UtcToUnixMs();
    Clock::Simulate(july);
    SetServerTime(july / 1000.0);  // the server agrees with the device, whatever an earlier stamp said
    EXPECT_EQ(GetTimeStampMs(), july);
    EXPECT_EQ(GetServerDateTime().hour, 14);
}

TEST(InputChecks, CutANameByWeight) {
    // Latin letters weigh 1 and Chinese characters 2: ab海 weighs 4, and 洋 would make 6, over the
    // limit of 5. The fish counts as two halves of weight 1, and each half that is kept comes out
    // as U+FFFD.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"ab海洋", 5, "ab海"}, {"海洋", 2, "海"},          {"海", 1, ""},        {"reef", 10, "reef"},
        {"reef", 0, ""},       {"a🐟", 3, "a\uFFFD\uFFFD"}, {"a🐟", 2, "a\uFFFD"},
    };
    for (const auto& [name, limit, kept] : cases) EXPECT_EQ(CheckUserNameLengthLimit(name, limit), kept);
}

TEST(InputChecks, AcceptOnlyWellFormedInput) {
    // For the digits 11010519491231002 the weighted sum is 167, which leaves 2 modulo 11 and calls
    // for X. The numbers with a space and a plus sign end in a digit that would match if the space
    // were computed as ' ' - '0' or the plus taken as zero, so they prove that non-digits are
    // refused for themselves.
    const std::tuple<bool (*)(std::string_view), const char*, bool> cases[] = {
        {CheckPhoneNumberFormat, "13800000000", true},
        {CheckPhoneNumberFormat, "12800000000", false},
        {CheckIsNumber, "", true},
        {CheckVerificationCodeFormat, "123456\n", false},
        {CheckPasswordFormat, "abcdef", true},
        {CheckResetPasswordFormat, "abcdef", false},
        {CheckResetPasswordFormat, "abcde1", true},
        {CheckIDCard18, "11010519491231002X", true},
        {CheckIDCard18, "11010519491231002x", true},
        {CheckIDCard18, "110105194912310021", false},
        {CheckIDCard18, "11010519491231002", false},
        {CheckIDCard15, "110105491231002", true},
        {CheckIDCard15, "110105490231002", false},
        {CheckIDCard15, "990105491231002", false},
        {CheckIDCard15, "1101054912310020", false},
        {CheckIDCard15, "11010549123100 ", false},
        {CheckIDCard18, "1101051949123100 2", false},
        {CheckIDCard18, "+10105194912310026", false},
        // Its seventh to twelfth digits happen to read as a date, and its check digit is wrong.
        {CheckIDCard15, "110105200101010010", false},
        {CheckIDCard18, "110105200101010010", false},
    };
    for (const auto& [check, text, passes] : cases) EXPECT_EQ(check(text), passes) << text;
    EXPECT_THAT(StrArr2IntArr({"1", "a", "3"}), ElementsAre(1, 0, 3));
}

TEST(Device, KeepsItsIdAcrossRuns) {
    const Files::TempFolder folder;
    Prefs::Open(folder / "prefs.json");
    const std::string id = GetDeviceUUID();
    EXPECT_THAT(id, MatchesRegex("[0-9A-F]{32}"));
    Prefs::Open(folder / "prefs.json");
    EXPECT_EQ(GetDeviceUUID(), id);
}

TEST(Geometry, FindsCrossings) {
    Vec2 pt;
    ASSERT_TRUE(GetIntersectPoint({0, 0}, {4, 4}, {0, 2}, {2, 0}, pt));
    EXPECT_EQ(pt, Vec2(1, 1));
    EXPECT_TRUE(GetIntersectPoint({0, 0}, {1, 0}, {1, 0}, {1, 1}, pt));
    EXPECT_FALSE(GetIntersectPoint({0, 0}, {1, 0}, {0, 1}, {1, 1}, pt));
    EXPECT_FALSE(GetIntersectPoint({0, 0}, {1, 0}, {2, -1}, {2, 1}, pt));

    ASSERT_TRUE(GetIntersectPoint(pt, {-10, 3}, {10, 3}, {1, 0}, {0, 0}, 5));
    EXPECT_EQ(pt, Vec2(-4, 3));
    EXPECT_FALSE(GetIntersectPoint(pt, {-10, 3}, {-1, 3}, {1, 0}, {0, 0}, 5));

    // A shot that grazes the circle: rounding puts the crossing a hair outside it.
    const Vec2 centre(0.9318373203277588f, -1.0640031099319458f);
    // The line touches the edge, so half the chord is zero in exact terms and its square may round
    // below zero. That must count as a touch, not a miss.
    const float radius = 0.423663467168808f, y = centre.y + radius;
    ASSERT_TRUE(GetIntersectPoint(pt, {-10, y}, {10, y}, {1, 0}, centre, radius));
    EXPECT_NEAR(pt.x, centre.x, 1e-5f);
    EXPECT_FLOAT_EQ(pt.y, y);
}

TEST(Geometry, RotatesAndSamplesCurves) {
    Vec2 v(1, 0);
    Rotate(v, {1, 1}, kPi / 2);
    EXPECT_LT(DistanceSquared(v, {2, 1}), 1e-10f);

    std::vector<Vec3> path;
    // Two steps give three points. Halfway, y is (3*8 + 3*8) / 8 = 6, while z runs straight
    // between the ends. Points are appended, and zero steps add the end point alone.
    GetCubicBezierVertices({0, 0, 0}, {0, 8}, {8, 8}, {8, 0, 4}, 2, path);
    GetCubicBezierVertices({}, {}, {}, {9, 9, 9}, 0, path);
    EXPECT_THAT(path, ElementsAre(Vec3(0, 0, 0), Vec3(4, 6, 2), Vec3(8, 0, 4), Vec3(9, 9, 9)));
}

}  // namespace
}  // namespace reef::Utils
