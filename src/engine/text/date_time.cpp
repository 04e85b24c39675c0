/*
 * Converts between Unix milliseconds and calendar fields, and between those fields and text. A
 * DateTime carries no time zone: Utc and Local differ in the offset added before the instant is
 * split, and UtcToUnixMs and LocalToUnixMs undo them. std::chrono does the calendar arithmetic.
 * Instants are held to the years 1 to 9999, and fields are checked by IsValid before they become
 * an instant.
 */
#include "engine/text/date_time.h"

#include <chrono>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/text/regex.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
// The first millisecond of year 1 and the last of year 9999, in UTC; they must agree with
// kLastYear.
constexpr int64_t kFirstMs = -62'135'596'800'000;
constexpr int64_t kLastMs = 253'402'300'799'999;

void CheckRange(int64_t unixMs) {
    if (unixMs < kFirstMs || unixMs > kLastMs) Fail("the time {} ms lies outside the calendar", unixMs);
}

chrono::year_month_day DayOf(const DateTime& time) { return chrono::year(time.year) / time.month / time.day; }

int64_t OffsetMs(int64_t unixMs) {
    // Rounds down rather than towards zero, so -1 ms belongs to second -1 and not to second 0.
    const auto seconds = chrono::floor<chrono::seconds>(chrono::milliseconds(unixMs));
    return int64_t{Clock::UtcOffsetSeconds(seconds.count())} * kMsPerSecond;
}

std::optional<int> Field(const DateTime& time, char letter, size_t run) {
    switch (letter) {
        // 2024 gives 24 for "y" and "yy", and the full year for longer runs.
        case 'y': return run <= 2 ? time.year % 100 : time.year;
        case 'M': return time.month;
        case 'd': return time.day;
        case 'H': return time.hour;
        // Maps to the 12-hour clock: 0 gives 11 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 = 1.
        case 'h': return (time.hour + 11) % 12 + 1;
        case 'm': return time.minute;
        case 's': return time.second;
        default: return std::nullopt;
    }
}

}  // namespace

DateTime DateTime::Utc(int64_t unixMs) {
    CheckRange(unixMs);
    const chrono::sys_time<chrono::milliseconds> instant{chrono::milliseconds(unixMs)};
    // Rounding down keeps the time of day positive before 1970: -1 ms falls on 31 December 1969 at
    // 23:59:59.999.
    const auto midnight = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(instant - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

DateTime DateTime::Local(int64_t unixMs) {
    CheckRange(unixMs);
    // Utc checks the range again, because the offset can carry an instant near either end outside
    // it.
    return Utc(unixMs + OffsetMs(unixMs));
}

DateTime DateTime::Now() { return Local(Clock::NowMs()); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // The time is optional, and so are its seconds, but an hour needs its minutes. Parts that are
    // left out count as 0, so "2024/3/5" is midnight.
    static const Regex kShape(R"(^(\d{4})[-/](\d\d?)[-/](\d\d?)(?:[ T](\d\d?):(\d\d?)(?::(\d\d?))?)?$)");
    const auto groups = kShape.Match(Strings::Trim(text));
    if (!groups) return std::nullopt;
    const auto field = [&](size_t group) { return Strings::TryParseInt(groups->at(group)).value_or(0); };
    const DateTime time{field(1), field(2), field(3), field(4), field(5), field(6)};
    // The pattern checks the shape alone; IsValid refuses a date such as 2023-02-30.
    return time.IsValid() ? std::optional(time) : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    const auto time = TryParse(text);
    if (!time) Fail("\"{}\" is not a date", text);
    return *time;
}

// The plain ranges come before DayOf because chrono's month and day hold small unsigned numbers
// and cannot represent values such as -1. ok() then accounts for the length of the month and leap
// years.
bool DateTime::IsValid() const {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, 31) && DayOf(*this).ok() &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59) && within(millisecond, 0, 999);
}

int64_t DateTime::UtcToUnixMs() const {
    if (!IsValid()) Fail("{} is not a date", Format("yyyy-MM-dd HH:mm:ss"));
    const int64_t days = chrono::sys_days(DayOf(*this)).time_since_epoch().count();
    // 1970-01-02 00:00:01.500 is 1 day and 1 second, or 86401 s, which gives 86401500 ms.
    const int64_t seconds = days * kSecondsPerDay + hour * kSecondsPerHour + minute * kSecondsPerMinute + second;
    return seconds * kMsPerSecond + millisecond;
}

int64_t DateTime::LocalToUnixMs() const {
    // The offset depends on the instant that is sought; the second look settles it near a change of summer time.
    const int64_t reading = UtcToUnixMs();
    // Suppose the offset goes from 1 h to 2 h at 01:00 UTC and the local time is 01:30. Read as
    // UTC, 01:30 gives 2 h; 2 h earlier, at 23:30, the offset is 1 h, so the answer is 00:30 UTC.
    return reading - OffsetMs(reading - OffsetMs(reading));
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    // Keeps the multiplication by 1000 from overflowing; Utc then checks the resulting instant.
    // The fields are treated as UTC, so a local time does not follow a change of offset.
    if (seconds < -kLastMs || seconds > kLastMs) Fail("{} s lead outside the calendar", seconds);
    return Utc(UtcToUnixMs() + seconds * kMsPerSecond);
}

// Counts from 0 for Sunday to 6 for Saturday.
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding()); }

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern[0];
        // Takes the longest run of one repeated character; its length sets the width.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(letter));
        if (const auto value = Field(*this, letter, run.size())) {
            // The width is a minimum filled with zeros: March is "3" for "M" and "03" for "MM".
            text += fmt::format("{:0{}}", *value, run.size());
        } else if (letter == 'f') {
            // Digits of a fraction are cut from the right or extended with zeros there: 7 ms is
            // "007", so "ff" gives "00" and "ffff" gives "0070".
            text += fmt::format("{:0<{}}", fmt::format("{:03}", millisecond).substr(0, run.size()), run.size());
        } else {
            // Other characters are copied as they are. There is no quoting, so a field letter
            // inside a literal word is replaced too.
            text += run;
        }
        pattern.remove_prefix(run.size());
    }
    return text;
}

}  // namespace reef
