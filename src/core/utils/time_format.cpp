/*
 * Turns Unix seconds and local date texts into display strings. Stamps become dates through the
 * one-argument Timestamp2Date and a pattern. Date texts pass through MsUntil, which checks them
 * and gives signed milliseconds from now, negative once the moment is past. The countdown texts
 * nest: CalcCountdown and CalcLeftTime split off the days, FormatCountdown the hours and
 * FormatTime the rest.
 */
#include "core/utils/time_format.h"

#include "config/texts.h"
#include "core/utils/server_clock.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/text/strings.h"

namespace reef::Utils {
namespace {

constexpr int64_t kSecondsPerWeek = 7 * kSecondsPerDay;

std::string DateRange(int64_t from, int64_t to, std::string_view pattern) {
    return Timestamp2Date(from).Format(pattern) + "-" + Timestamp2Date(to).Format(pattern);
}

// The fields are cut at the places their letters have in kShape, so the length test must come
// first to keep substr in range. Parsing the month and day as numbers drops their leading zeros:
// "2024-03-05 10:00" gives "3月5日10:00". Text after the minutes is ignored.
std::string MonthDayAndTime(std::string_view date) {
    constexpr std::string_view kShape = "yyyy-MM-dd HH:mm";
    if (date.size() < kShape.size()) Fail("\"{}\" is not of the form {}", date, kShape);
    const auto field = [&](std::string_view letters) { return date.substr(kShape.find(letters), letters.size()); };
    return Format("{0}月{1}日{2}", Strings::ParseInt(field("MM")), Strings::ParseInt(field("dd")), field("HH:mm"));
}

/// From now until some weeks after a date text.
int64_t MsUntil(std::string_view date, int64_t weeksLater = 0) {
    // Formatting the parsed time back and comparing refuses texts that a lenient parse might
    // accept, such as "2024-3-5 10:00:00".
    constexpr std::string_view kShape = "yyyy-MM-dd HH:mm:ss";
    const auto time = DateTime::TryParse(date);
    if (!time || time->Format(kShape) != date) Fail("\"{}\" is not of the form {}", date, kShape);
    // The weeks are added to the local time before it is converted, so the end keeps its
    // wall-clock hour when the zone's offset changes in between.
    return time->AddSeconds(weeksLater * kSecondsPerWeek).LocalToUnixMs() - Clock::NowMs();
}

}  // namespace

std::string Timestamp2Date(int64_t time1, int64_t time2) { return DateRange(time1, time2, "MM月dd日"); }
std::string SetStampToDay(int64_t stamp) { return Timestamp2Date(stamp).Format("yyyyMMdd"); }
std::string SetStampToDayWithRi(int64_t stamp) { return Timestamp2Date(stamp).Format("yyyy年MM月dd日"); }
std::string Timestamp2Range(int64_t time1, int64_t time2) { return DateRange(time1, time2, "yyyy.MM.dd"); }

std::string FormatDate(std::string_view start, std::string_view end) {
    return MonthDayAndTime(start) + "-" + MonthDayAndTime(end);
}

std::string FormatCountdown(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return Format("{0:D2}:{1}", seconds / kSecondsPerHour, FormatTime(static_cast<int>(seconds % kSecondsPerHour)));
}

std::string FormatCountdown2(int64_t seconds) {
    // 90300 seconds give 3900 / 3600 = 1 hour here and 300 / 60 = 5 minutes below, so "1d:1h:5m".
    const int64_t hours = seconds % kSecondsPerDay / kSecondsPerHour;
    const int64_t minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    if (seconds >= kSecondsPerDay) return Format("{0}d:{1}h:{2}m", seconds / kSecondsPerDay, hours, minutes);
    if (seconds >= kSecondsPerHour) return Format("{0}h:{1}m", hours, minutes);
    if (seconds >= kSecondsPerMinute) return Format("{0}m:{1}s", minutes, seconds % kSecondsPerMinute);
    return Format("{0}s", seconds);
}

std::string FormatTime(int leftTime) {
    // Minutes are not wrapped at the hour: 3700 gives "61:40".
    return Format("{0:D2}:{1:D2}", leftTime / kSecondsPerMinute, leftTime % kSecondsPerMinute);
}

std::string CalcCountdown(std::string_view endTime) {
    // Whole seconds are what counts, so the last 999 ms already read as over.
    const int64_t left = MsUntil(endTime) / kMsPerSecond;
    return left <= 0 ? "" : Format("{0}天{1}", left / kSecondsPerDay, FormatCountdown(left % kSecondsPerDay));
}

std::string CalcWeekLeft(std::string_view startTime, int week) {
    // Week n runs from n - 1 to n weeks after the start, so week 1 begins at `startTime` itself.
    if (MsUntil(startTime, int64_t{week} - 1) >= 0) return "";
    const int64_t leftMs = MsUntil(startTime, week);
    if (leftMs <= 0) return Config::Str("string_weekzerolefttime");
    const int64_t left = leftMs / kMsPerSecond;
    return Config::StrFormat("string_weeklefttime", left / kSecondsPerDay, left % kSecondsPerDay / kSecondsPerHour);
}

std::string CalcDayLeft(std::string_view startTime, int week) {
    const int64_t leftMs = MsUntil(startTime, week);
    // Adding a day less one second before dividing rounds up: 86400 seconds are 1 day, 86401 are
    // 2.
    return leftMs <= 0 ? "" : Format("{0}天", (leftMs / kMsPerSecond + kSecondsPerDay - 1) / kSecondsPerDay);
}

std::string CalcLeftTime(std::string_view endTime) {
    const int64_t end = Strings::ParseLong(endTime), now = Clock::NowSeconds();
    if (end <= now) return "";
    const int64_t left = end - now;
    return left >= kSecondsPerDay ? Config::StrFormat("string_Xtian2", left / kSecondsPerDay)
                                  : "\n" + FormatCountdown(left);
}

}  // namespace reef::Utils
