/*
 * Counts down calls that belong to no scene object. After and Every add to one shared list, which
 * Step advances once a frame in the animation phase. Entries are killed in place and erased at the
 * end of Step.
 */
#include "engine/anim/timers.h"

#include <algorithm>
#include <vector>

#include "engine/base/error.h"
#include "engine/scene/world.h"

namespace reef {

bool Timer::Update(float seconds) {
    if (over) return false;
    remaining -= seconds;
    if (remaining > 0) return false;
    // A negative period marks a timer that fires once. For a repeating one the overshoot is
    // carried over: with a period of 1, a remainder of -0.3 becomes 0.7, but -2.5 becomes a full
    // 1.
    over = period < 0;
    // A long frame is not made up for with a burst of firings.
    remaining = remaining + period > 0 ? remaining + period : period;
    return true;
}

namespace Timers {
namespace {

struct Pending {
    Timer timer;
    Call call;
    int64_t addedInFrame;

    bool Live() const { return call && !timer.IsOver(); }
};

std::vector<Pending> pending;

void Add(Timer timer, Call call) {
    // Remove only marks the equal entry as over, so adding from inside a running call shifts no
    // entries under Step's index.
    Remove(call);
    pending.push_back({timer, std::move(call), Time::Frame()});
}

void Step() {
    for (size_t i = 0; i < pending.size(); ++i) {
        // A timer skips the frame that it was added in, whose delta covers time before it existed.
        if (pending[i].addedInFrame == Time::Frame() || !pending[i].timer.Update(Time::UnscaledDelta())) continue;
        Guard("timer", Call(pending[i].call));  // a copy: the call may add timers
    }
    std::erase_if(pending, [](const Pending& entry) { return !entry.Live(); });
}

[[maybe_unused]] const bool kJoined = World::Join(World::Phase::Animate, &Step);

}  // namespace

void After(float seconds, Call call) { Add(Timer::Once(seconds), std::move(call)); }

void Every(float seconds, Call call) { Add(Timer::Repeating(seconds, std::max(seconds, 0.f)), std::move(call)); }

void Remove(const Call& call) {
    for (Pending& entry : pending) {
        if (entry.call == call) entry.timer.Kill();
    }
}

bool IsPending(const Call& call) {
    return std::any_of(pending.begin(), pending.end(),
                       [&](const Pending& entry) { return entry.Live() && entry.call == call; });
}

size_t PendingCount() { return std::ranges::count_if(pending, &Pending::Live); }

REEF_EXPOSE(Timers, s) {
    s.Function(
        "After", +[](float seconds, Call call) { After(seconds, std::move(call)); });
    s.Function("Every", &Every);
    s.Function(
        "Remove", +[](const Call& call) { Remove(call); });
}

}  // namespace Timers
}  // namespace reef
