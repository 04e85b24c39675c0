#pragma once

#include <string_view>

namespace reef::JsonProbe {

/// Hears the name of every member that a reader looked for in an object and did not find, from any thread; null stops
/// it. The hostile tests learn from it which members a request's handlers read.
using MissedMember = void (*)(std::string_view name);
void Listen(MissedMember listener);

/// While one lives, its thread's misses are not heard: for a reader whose misses say nothing of what the listener
/// wants to learn.
class Quiet {
public:
    Quiet();
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    bool wasQuiet;
};

}  // namespace reef::JsonProbe
