#include "core/utils/server_clock.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/text/strings.h"

namespace reef::Utils {
namespace {

/// The server's clock minus the device's, in milliseconds.
int64_t timeDifferences = 0;
int64_t serverStartMs = 0;

int64_t ToMs(double seconds) {
    constexpr double kFarBeyondAnyCalendar = 1e15;
    if (!(std::abs(seconds) < kFarBeyondAnyCalendar)) Fail("{} is not a time stamp", seconds);
    return static_cast<int64_t>(seconds * kMsPerSecond);
}

}  // namespace

int64_t Tick() { return Clock::NowMs(); }
// Read from the UTC clock, so that a change to summer time since 1970 does not shift the stamp by an hour.
int64_t GetTimeStamp() { return Clock::NowSeconds(); }
std::string GetTimeStampStr() { return std::to_string(GetTimeStamp()); }

void SetServerTime(double serverNowTime, double serverStartTime) {
    const int64_t nowMs = ToMs(serverNowTime);
    if (serverStartTime > 0) serverStartMs = ToMs(serverStartTime);
    timeDifferences = nowMs - Tick();
}

int64_t GetServerNowTime() { return Tick() + timeDifferences; }
int64_t GetServerStartTime() { return serverStartMs; }

double GetServerTimeElapse(double serverNowTime) {
    if (serverNowTime > 0) return serverNowTime - static_cast<double>(serverStartMs) / kMsPerSecond;
    return static_cast<double>(GetServerNowTime() - serverStartMs) * 0.001;
}

DateTime GetServerDateTime() { return DateTime::Local(GetServerNowTime()); }
DateTime Timestamp2Date(int64_t time) { return DateTime::Local(ToMs(static_cast<double>(time))); }
DateTime GetDateTime(std::string_view timeStamp) { return Timestamp2Date(Strings::ParseLong(timeStamp)); }
DateTime GetDateTime(int timeStamp) { return DateTime::Utc(ToMs(timeStamp)); }

}  // namespace reef::Utils
