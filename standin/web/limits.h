#pragma once

#include <deque>
#include <map>
#include <string>

namespace reef::standin {

/// At most `most` events for one key (a number, an address) within any stretch of `seconds`.
class RateLimit {
public:
    RateLimit(int most, double seconds) : most(most), seconds(seconds) {}

    /// Whether the key has room for one more event now.
    bool Allows(const std::string& key);
    void Count(const std::string& key);

private:
    /// Keys without events are swept out once there are this many, so that a stream of new keys cannot grow it.
    static constexpr size_t kKeysBeforeSweep = 4096;

    /// Drops the events that have left the window; true when none is left.
    bool Expire(std::deque<double>& events, double now) const;

    int most;
    double seconds;
    std::map<std::string, std::deque<double>> times;
    size_t sweepAt = kKeysBeforeSweep;
};

}  // namespace reef::standin
