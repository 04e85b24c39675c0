#pragma once

#include <string>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace reef::standin {

/// A few warnings a minute from one source, so that a flood of bad input cannot fill the log; when the minute is over,
/// or the source is done, one more line says how many were not written. The caller keeps it from being used by two
/// threads at once.
class WarningBudget {
public:
    /// `source` ends the line about what was not written: "… more warnings of the web services were not written".
    explicit WarningBudget(std::string source, double since = -kMinute) : source(std::move(source)), since(since) {}
    WarningBudget(const WarningBudget&) = delete;
    WarningBudget& operator=(const WarningBudget&) = delete;
    ~WarningBudget() { TellUnwritten(); }

    /// Writes the line unless this minute's share has been written.
    void Write(const std::string& line) {
        const double now = Clock::SteadySeconds();
        if (now - since >= kMinute) {
            TellUnwritten();
            since = now;
            written = 0;
        }
        if (written++ < kMost) return Log::Warning("{}", line);
        ++unwritten;
    }

    void TellUnwritten() {
        if (unwritten > 0)
            Log::Warning("stand-in: {} more warnings of {} were not written", std::exchange(unwritten, 0), source);
    }

private:
    static constexpr int kMost = 5;
    static constexpr double kMinute = 60;

    const std::string source;
    double since;
    int written = 0, unwritten = 0;
};

}  // namespace reef::standin
