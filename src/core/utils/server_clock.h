#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/date_time.h"

/// The device's clock, and the server's, which is the device's plus the offset from the last server time stamp.
namespace reef::Utils {

/// The device's Unix time in milliseconds.
int64_t Tick();
inline int64_t GetTimeStampMs() { return Tick(); }
/// The device's Unix time in seconds.
int64_t GetTimeStamp();
inline int64_t GetCurrentTimeTicks() { return GetTimeStamp(); }
std::string GetTimeStampStr();

/// Takes stamps from the server, in Unix seconds. A start time of 0 or less keeps the table's old one. Throws, and
/// changes nothing, for a stamp that is no time at all.
void SetServerTime(double serverNowTime, double serverStartTime = 0);
/// In Unix milliseconds.
int64_t GetServerNowTime();
/// When the current table started, in Unix milliseconds.
int64_t GetServerStartTime();
/// The seconds from the table's start to a server stamp, or to now when given 0.
double GetServerTimeElapse(double serverNowTime = 0);
/// The server's now in the device's zone.
DateTime GetServerDateTime();

/// The local reading of Unix seconds.
DateTime Timestamp2Date(int64_t time);
/// The same for seconds in decimal; throws for any other text.
DateTime GetDateTime(std::string_view timeStamp);
/// Unlike the two above, the reading in UTC.
DateTime GetDateTime(int timeStamp);

/// Arms the one wait for the next day: ten seconds after the server's next local midnight it raises NEXT_DAY_TRIGGER
/// and asks for the new day's activities. It fires once.
void ListenNextDay();

}  // namespace reef::Utils
