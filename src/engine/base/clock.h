#pragma once

#include <cstdint>
#include <optional>

/// The program's only source of the time of day. It follows the system until `Simulate` is called. Any thread may read
/// it.
namespace reef::Clock {

/// Milliseconds since 1970 in UTC.
int64_t NowMs();
int64_t NowSeconds();

/// Time since the program's start. It never jumps or goes back.
int64_t SteadyMs();
double SteadySeconds();

/// How many seconds local time is ahead of UTC at a Unix time, summer time included.
int UtcOffsetSeconds(int64_t unixSeconds);
/// Fixes the zone at an offset; nothing goes back to the system's zone.
void SetUtcOffset(std::optional<int> seconds);

/// Stops both clocks, with the wall clock at `nowMs`; from here on only `Advance` moves them. Call it again to make the
/// wall clock jump.
void Simulate(int64_t nowMs);
bool IsSimulated();
/// Throws unless the clock is simulated.
void Advance(double seconds);

}  // namespace reef::Clock
