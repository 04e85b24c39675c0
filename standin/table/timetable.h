#pragma once

#include <functional>
#include <map>

#include "engine/base/error.h"

namespace reef::standin {

/// Things to do at given times of some clock, in the order of their times and then of their entry.
class Timetable {
public:
    void At(double time, std::function<void()> step) { steps.emplace(time, std::move(step)); }

    void RunDue(double now) {
        while (!steps.empty() && steps.begin()->first <= now) Guard("stand-in", steps.extract(steps.begin()).mapped());
    }

private:
    std::multimap<double, std::function<void()>> steps;
};

}  // namespace reef::standin
