#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Dates and remaining times as the player reads them, by the device's clock and zone. Stamps are Unix seconds; date
/// texts are local and exactly "yyyy-MM-dd HH:mm:ss". A malformed text throws.
namespace reef::Utils {

/// "03月05日-03月12日"
std::string Timestamp2Date(int64_t time1, int64_t time2);
/// "20240305"
std::string SetStampToDay(int64_t stamp);
/// "2024年03月05日"
std::string SetStampToDayWithRi(int64_t stamp);
/// "2024.03.05-2024.03.12"
std::string Timestamp2Range(int64_t time1, int64_t time2);
/// "3月5日10:00-3月12日23:59", from two texts that begin with "yyyy-MM-dd HH:mm".
std::string FormatDate(std::string_view start, std::string_view end);

/// "100:00:00"; all zeros for a negative time.
std::string FormatCountdown(int64_t seconds);
/// "1d:0h:5m", "2h:3m", "3m:4s" or "45s"
std::string FormatCountdown2(int64_t seconds);
/// Minutes and seconds: "05:07".
std::string FormatTime(int leftTime);

/// "2天03:04:05"; empty once it is over.
std::string CalcCountdown(std::string_view endTime);
/// The days and hours left of the given week (from 1) after `startTime`; empty before that week.
std::string CalcWeekLeft(std::string_view startTime, int week);
/// The days left, rounded up, until `week` weeks after `startTime`; empty once it is over.
std::string CalcDayLeft(std::string_view startTime, int week);
/// For a stamp in decimal: whole days, or on the last day a line break and the clock; empty once it is over.
std::string CalcLeftTime(std::string_view endTime);

}  // namespace reef::Utils
