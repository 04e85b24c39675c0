#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reef {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;
inline constexpr int kMsPerSecond = 1000;

/// A reading of calendar and clock in the years 1 to 9999. It does not know its zone.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    /// The reading at a Unix time, in UTC or in the Clock's zone. They throw outside the years 1 to 9999.
    static DateTime Utc(int64_t unixMs);
    static DateTime Local(int64_t unixMs);
    /// The Clock's present local reading.
    static DateTime Now();

    /// "2024-03-09", with "-" or "/", optionally followed by a blank or "T" and "18:05" or "18:05:30".
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);

    /// The Unix time of this reading, taken as UTC or as local time.
    int64_t UtcToUnixMs() const;
    int64_t LocalToUnixMs() const;

    bool IsValid() const;
    /// The same day at midnight.
    DateTime Date() const { return {year, month, day}; }
    DateTime AddSeconds(int64_t seconds) const;
    DateTime AddDays(int days) const { return AddSeconds(int64_t{days} * kSecondsPerDay); }
    /// 0 is Sunday.
    int DayOfWeek() const;

    /// Runs of y, M, d, H, h (12-hour), m, s and f stand for the fields, padded to the run's length ("yy" is the short
    /// year); all else is copied: "yyyy-MM-dd HH:mm:ss.fff", "M月d日".
    std::string Format(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace reef
