/*
 * Checks the text helpers, dates, clock and random numbers against fixed results, mostly at the
 * edges: malformed input, rounding, overflow and characters of several bytes. Bad input either
 * throws Error or, in the Try variants, gives an empty result. The time zone, the clock and the
 * random seed are state of the process, so the tests that depend on them set them first.
 */
#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/text/date_time.h"
#include "engine/text/encoding.h"
#include "engine/text/format.h"
#include "engine/text/regex.h"
#include "engine/text/strings.h"
#include "engine/text/utf.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(Format, FillsHoles) {
    // Doubled braces print one brace, so `{{{0}}}` is a literal brace, hole 0 and a closing brace.
    EXPECT_EQ(Format("{1}{{{0}}}{1} {2}", "鱼", 7, true), "7{鱼}7 True");
    // A positive width pads on the left, a negative one on the right. Width counts characters: the
    // fish has three bytes yet gets two spaces.
    EXPECT_EQ(Format("[{0,3}|{0,-3}]", "鱼"), "[  鱼|鱼  ]");
    // Only one argument is passed, so `{1}` is out of range.
    for (const char* bad : {"{1}", "{", "}", "{}", "{a}", "{-1}", "{0:Q}", "{0,99999999}", "{0:D999}"}) {
        EXPECT_THROW(Format(bad, 1), Error) << bad;
    }
}

TEST(Format, WritesNumbers) {
    // Halves round away from zero, and 2.675 gives 2.68 although the nearest double lies just
    // below it. A value that rounds to zero loses its minus sign. With no style, 0.1 + 0.2 must
    // not show its binary tail.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {-5, "D2", "-05"},      {123, "D2", "123"},           {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {-123, "N0", "-123"},   {255, "X4", "00FF"},          {3, "F1", "3.0"},
        {0.25f, "F1", "0.3"},   {2.675, "F2", "2.68"},        {99.96, "F1", "100.0"},
        {-0.04, "F1", "0.0"},   {0.0051, "F2", "0.01"},       {1e17, "F0", "100000000000000000"},
        {12.3, "0.##", "12.3"}, {12.001, "0.##", "12"},       {7, "00", "07"},
        {0.1f, "", "0.1"},      {1.2345678f, "", "1.234568"}, {0.1 + 0.2, "", "0.3"},
    };
    for (const auto& [value, style, text] : cases) EXPECT_EQ(ToText(value, style), text);
}

TEST(Strings, ParsesOnlyWholeNumbers) {
    EXPECT_THAT(Strings::TryParseInt(" +12\r"), Optional(12));
    EXPECT_THAT(Strings::TryParseFloat("-.5e1"), Optional(-5.f));
    // The last entry is one more than the largest 32-bit int.
    for (const char* bad : {"", " ", "1x", "1 2", "1.0", "+-1", "0x10", "2147483648"}) {
        EXPECT_FALSE(Strings::TryParseInt(bad)) << bad;
    }
    for (const char* bad : {"nan", "inf", "1,5", "1e99"}) EXPECT_THROW(Strings::ParseFloat(bad), Error) << bad;
}

TEST(Strings, SplitsAndReplaces) {
    // Split keeps empty pieces, while Tokens takes each character of its second argument as a
    // separator and drops them.
    EXPECT_THAT(Strings::Split(",a,,", ','), ElementsAre("", "a", "", ""));
    EXPECT_THAT(Strings::Tokens(" a;;b ", "; "), ElementsAre("a", "b"));
    // Replaced text is not searched again, or this would never end.
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Strings::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Strings::Trim(" \t "), "");
}

TEST(Utf, CountsUnitsAndSurvivesDamage) {
    // The emoji lies beyond U+FFFF and takes two UTF-16 units, so the length is 1 + 1 + 2.
    // Substring16 counts its start and length in the same units.
    EXPECT_EQ(Utf::Length16("a鱼🐟"), 4u);
    EXPECT_EQ(Utf::Substring16("a鱼🐟b", 1, 2), "鱼");
    EXPECT_EQ(Utf::Substring16("a鱼🐟b", 2), "🐟b");
    EXPECT_TRUE(Utf::IsValid("é鱼🐟"));
    // In order: a stray continuation byte, a sequence cut short, an overlong form, a surrogate,
    // and a value above U+10FFFF. Each becomes a single replacement character, and the letter
    // after it survives.
    for (const char* bad : {"\x80", "\xE9\xB1", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF"}) {
        EXPECT_EQ(Utf::Decode(std::string(bad) + "a"), U"\uFFFDa");
    }
}

TEST(Encoding, RoundTripsAndRefusesMalformedText) {
    EXPECT_EQ(Base64Encode("fish"), "ZmlzaA==");
    EXPECT_EQ(Base64Decode("ZmlzaA=="), "fish");
    EXPECT_EQ(UrlEncode("a b&鱼"), "a%20b%26%E9%B1%BC");
    EXPECT_EQ(UrlDecode("a+b%26%e9%B1%BC"), "a b&鱼");
    for (const char* bad : {"ZmlzaA", "Zm!z"}) EXPECT_THROW(Base64Decode(bad), Error) << bad;
    for (const char* bad : {"%", "%4", "%zz"}) EXPECT_THROW(UrlDecode(bad), Error) << bad;
}

TEST(Regex, MatchesAndReplaces) {
    // Groups that took no part keep their place as empty strings, even the last, so indices match
    // the pattern.
    EXPECT_THAT(Regex("(.)(x)?(\\d+)(y)?").Match("鱼12"), Optional(ElementsAre("鱼12", "鱼", "", "12", "")));
    EXPECT_FALSE(Regex("^\\d$").IsMatch("1\n"));
    // The literal is split because `\xFFb` would read the b as another hex digit.
    EXPECT_TRUE(
        Regex("b").IsMatch("\xFF"
                           "b"));
    EXPECT_EQ(Regex("(\\d)").Replace("1-2", "<<<$1>>>"), "<<<1>>>-<<<2>>>");
    EXPECT_THROW(Regex("("), Error);
}

TEST(DateTime, FollowsTheCalendar) {
    const DateTime leap = DateTime::Parse("2024/2/29 23:59:58");
    EXPECT_EQ(leap.UtcToUnixMs(), 1'709'251'198'000);
    EXPECT_EQ(leap.DayOfWeek(), 4);
    // Two seconds carry past the leap day into March, and `hh` is the 12-hour form, so midnight
    // reads 12.
    EXPECT_EQ(leap.AddSeconds(2).Format("yy年M月d日 hh:mm"), "24年3月1日 12:00");
    EXPECT_EQ(DateTime::Utc(-1).Format("yyyy-MM-dd HH:mm:ss.fff"), "1969-12-31 23:59:59.999");
    for (const char* bad : {"2023-02-29", "2024-01-01 24:00", "2024-01-01x", ""}) EXPECT_FALSE(DateTime::TryParse(bad));
    EXPECT_THROW(DateTime::Local(INT64_MAX), Error);
}

TEST(DateTime, FollowsSummerTime) {
    // Under this rule clocks jump from 02:00 to 03:00 on 31 March 2024. The cases stand on either
    // side: 01:30 is one hour ahead of UTC, 03:30 two.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    Clock::SetUtcOffset(std::nullopt);
    for (const auto& [local, utc] : {std::pair{"2024-03-31 01:30", "00:30"}, {"2024-03-31 03:30", "01:30"}}) {
        const int64_t instant = DateTime::Parse(local).LocalToUnixMs();
        EXPECT_EQ(DateTime::Utc(instant).Format("HH:mm"), utc);
        EXPECT_EQ(DateTime::Local(instant), DateTime::Parse(local));
    }
}

TEST(Clock, MovesOnlyByHandWhenSimulated) {
    EXPECT_THROW(Clock::Advance(1), Error);
    Clock::Simulate(5000);
    const int64_t start = Clock::SteadyMs();
    // 4000 steps of a quarter millisecond make one second; rounding each step to whole
    // milliseconds would lose time.
    for (int i = 0; i < 4000; ++i) Clock::Advance(0.00025);
    EXPECT_EQ(Clock::NowMs(), 6000);
    Clock::Simulate(0);
    EXPECT_EQ(Clock::SteadyMs() - start, 1000);
}

TEST(Random, RepeatsFromASeedAndExcludesTheUpperBound) {
    Random::Seed(0);
    EXPECT_EQ(Random::Stream().Next(), 0xE220A8397B1DCDAF);
    std::set<int> rising, falling;
    for (int i = 0; i < 200; ++i) {
        rising.insert(Random::Range(-1, 2));
        // With the bounds reversed, the first is still included and the second still excluded: 2,
        // 1 and 0.
        falling.insert(Random::Range(2, -1));
    }
    EXPECT_THAT(rising, ElementsAre(-1, 0, 1));
    EXPECT_THAT(falling, ElementsAre(0, 1, 2));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace
}  // namespace reef
