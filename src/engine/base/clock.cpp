/*
 * Serves wall and steady time from the system's clocks until Simulate freezes both; from then on
 * each reading derives from one nanosecond counter, to which the wall clock adds a lead. The state
 * is held in atomics, so readers take no lock.
 */
#include "engine/base/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/base/error.h"

namespace reef::Clock {
namespace {

constexpr int64_t kNsPerMs = 1'000'000;
constexpr double kNsPerSecond = 1e9;
constexpr int kSystemZone = std::numeric_limits<int>::min();

std::atomic<bool> simulated{false};
std::atomic<int64_t> simulatedSteadyNs{0};
/// The simulated wall clock is the steady clock plus this.
std::atomic<int64_t> simulatedWallLeadMs{0};
std::atomic<int> fixedOffset{kSystemZone};

int64_t SteadyNs() {
    if (simulated) return simulatedSteadyNs;
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::nanoseconds(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int64_t NowMs() {
    if (simulated) return SteadyMs() + simulatedWallLeadMs;
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t NowSeconds() { return NowMs() / 1000; }
int64_t SteadyMs() { return SteadyNs() / kNsPerMs; }
double SteadySeconds() { return static_cast<double>(SteadyNs()) / kNsPerSecond; }

int UtcOffsetSeconds(int64_t unixSeconds) {
    // Read once, so that a change on another thread cannot fall between the test and the return.
    if (const int offset = fixedOffset; offset != kSystemZone) return offset;
    const std::time_t time = unixSeconds;
    std::tm local{};
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void SetUtcOffset(std::optional<int> seconds) {
    // Rereads TZ, which localtime_r need not do itself.
    if (!seconds) tzset();
    fixedOffset = seconds.value_or(kSystemZone);
}

void Simulate(int64_t nowMs) {
    // Starting on a whole millisecond keeps a run's readings independent of when it began.
    const int64_t steadyMs = (SteadyNs() + kNsPerMs - 1) / kNsPerMs;
    simulatedSteadyNs = steadyMs * kNsPerMs;
    // The lead may be negative: with the steady clock at 5000 ms and `nowMs` 2000 it is -3000, and
    // NowMs adds them up to 2000.
    simulatedWallLeadMs = nowMs - steadyMs;
    // Set last, so that a thread that sees the flag also sees a counter and lead already filled
    // in.
    simulated = true;
}

bool IsSimulated() { return simulated; }

void Advance(double seconds) {
    if (!simulated) Fail("only a simulated clock can be advanced");
    // Negated so that NaN is refused along with negative steps.
    if (!(seconds >= 0)) Fail("the clock cannot advance by {} s", seconds);
    simulatedSteadyNs += std::llround(seconds * kNsPerSecond);
}

}  // namespace reef::Clock
