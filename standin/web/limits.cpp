#include "standin/web/limits.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace reef::standin {

bool RateLimit::Allows(const std::string& key) {
    const auto found = times.find(key);
    if (found == times.end()) return true;
    Expire(found->second, Clock::SteadySeconds());
    return std::ssize(found->second) < most;
}

void RateLimit::Count(const std::string& key) {
    const double now = Clock::SteadySeconds();
    std::deque<double>& events = times[key];
    Expire(events, now);
    events.push_back(now);
    if (times.size() < sweepAt) return;
    for (auto entry = times.begin(); entry != times.end();)
        entry = Expire(entry->second, now) ? times.erase(entry) : ++entry;
    sweepAt = std::max(kKeysBeforeSweep, 2 * times.size());
}

bool RateLimit::Expire(std::deque<double>& events, double now) const {
    while (!events.empty() && events.front() <= now - seconds) events.pop_front();
    return events.empty();
}

}  // namespace reef::standin
