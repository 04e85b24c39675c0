#pragma once

#include "engine/base/callback.h"

namespace reef {

/// Calls that need no scene object. They run on unscaled time, at most once a frame each, outlive scene changes and die
/// with their callback's owner. Adding a callback that equals a pending one replaces it.
///
///     Timers::After(2, {this, &Dole::OnTimeout});
namespace Timers {

using Call = Callback<void()>;

void After(float seconds, Call call);
/// Until it is removed. The first call comes after one interval.
void Every(float seconds, Call call);
void Remove(const Call& call);
bool IsPending(const Call& call);
/// How many calls are waiting.
size_t PendingCount();

/// With an argument; the function alone is the identity.
template <class A>
void After(float seconds, void (*function)(A), std::remove_cvref_t<A> argument) {
    After(seconds, Call([function, argument] { function(argument); }).WithIdentity(reinterpret_cast<void*>(function)));
}
template <class A>
void Remove(void (*function)(A)) {
    Remove(Call([] {}).WithIdentity(reinterpret_cast<void*>(function)));
}

}  // namespace Timers

/// A countdown that its holder advances, and so can pause.
class Timer {
public:
    static Timer Once(float delay) { return {delay, -1}; }
    static Timer Repeating(float firstDelay, float period) { return {firstDelay, period}; }

    /// True when it fires, which is at most once a call.
    bool Update(float seconds);
    /// Starts again from 0.
    void Reset() { *this = {firstDelay, period}; }
    void Kill() { over = true; }
    bool IsOver() const { return over; }

private:
    Timer(float firstDelay, float period) : firstDelay(firstDelay), period(period), remaining(firstDelay) {}

    float firstDelay, period, remaining;
    bool over = false;
};

}  // namespace reef
