/*
 * Keeps the delayed calls and routines of all components in two shared lists and runs whatever has
 * come due. Component's methods add entries or blank them: an empty step or owner marks an entry
 * as finished. The erasing is left to the end of RunDelayedCalls and RunRoutines, so callbacks can
 * schedule, cancel, start and stop without shifting entries that a pass still has to visit.
 */
#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/lifecycle.h"

namespace reef {
namespace {

// Sums of single-precision frame times land a hair short of round numbers.
constexpr double kTolerance = 1e-5;

struct DelayedCall {
    Callback<void()> step;  // empty once it is done or cancelled
    const Class* ownerClass;
    double due;
    float interval;  // negative for a single call
};

struct RunningRoutine {
    int id;
    Ref<Component> owner;  // empty once the routine has ended or been stopped
    Routine routine;
    Routine::Wait wait;
    double due = 0;
    int64_t waitingSince = 0;
    bool executing = false;
};

std::vector<DelayedCall> calls;
std::vector<size_t> dueCalls;
std::vector<std::unique_ptr<RunningRoutine>> routines;
int lastRoutineId = 0;

double NowFor(const Routine::Wait& wait) { return wait.unscaled ? Time::UnscaledNow() : Time::Now(); }

// Resumes the routine unless its condition still says no, in which case the same wait is renewed
// for another frame. An error that Guard absorbs leaves `next` null, which ends the routine just
// as running off its end does. While `executing` is set, RunRoutines neither resumes the routine
// again nor frees the coroutine underneath itself.
void Advance(RunningRoutine& running, bool first) {
    const Routine::Wait* next = nullptr;
    running.executing = true;
    Guard(running.owner->GetClass().name, [&] {
        const bool blocked = !first && running.wait.condition && !running.wait.condition();
        next = blocked ? &running.wait : running.routine.Resume();
    });
    running.executing = false;
    if (!next) {
        running.owner = nullptr;
        return;
    }
    running.wait = *next;
    running.due = NowFor(*next) + next->seconds;
    running.waitingSince = Time::Frame();
}

}  // namespace

void Component::Schedule(float seconds, float interval, Callback<void()> step) {
    calls.push_back({std::move(step), type, Time::Now() + seconds, interval});
}

void Component::Cancel(const Callback<void()>& step) {
    for (DelayedCall& call : calls) {
        if (call.step == step) call.step = nullptr;
    }
}

void Component::CancelCalls() {
    for (DelayedCall& call : calls) {
        if (call.step.OwnedBy(*this)) call.step = nullptr;
    }
}

bool Component::IsPending(const Callback<void()>& step) const {
    return std::any_of(calls.begin(), calls.end(), [&](const DelayedCall& call) { return call.step == step; });
}

void RunDelayedCalls() {
    dueCalls.clear();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].due <= Time::Now() + kTolerance) dueCalls.push_back(i);
    }
    // Ties go by index, which is the order of scheduling: dues of 2.0, 1.5 and 2.0 run as entries
    // 1, 0, 2.
    std::sort(dueCalls.begin(), dueCalls.end(),
              [](size_t a, size_t b) { return std::pair(calls[a].due, a) < std::pair(calls[b].due, b); });
    for (const size_t index : dueCalls) {
        DelayedCall& call = calls[index];
        // The step is copied, and the entry finished with, before it runs: a step that schedules
        // another call may reallocate `calls` and leave `call` dangling.
        const Callback<void()> step = call.step;
        if (call.interval < 0) call.step = nullptr;
        // A late repeat fires once instead of catching up: with an interval of 0.5, a call due at
        // 10 is next due at 10.5 if it is now 10.02, but at 12 if it is now 12.
        call.due = std::max(call.due + call.interval, Time::Now());
        Guard(call.ownerClass->name, step);
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.step; });
}

int Component::StartRoutine(Routine routine) {
    const int id = ++lastRoutineId;
    hasRoutines = true;
    routines.push_back(std::make_unique<RunningRoutine>(RunningRoutine{id, this, std::move(routine)}));
    if (routines.back()->owner) Advance(*routines.back(), true);
    return id;
}

void Component::StopRoutine(int id) {
    for (const auto& running : routines) {
        if (running->id == id) running->owner = nullptr;
    }
}

void Component::StopRoutines() {
    hasRoutines = false;
    for (const auto& running : routines) {
        if (running->owner == this) running->owner = nullptr;
    }
}

size_t PendingCallCount() {
    return std::ranges::count_if(calls, [](const DelayedCall& call) { return bool(call.step); });
}

size_t RoutineCount() {
    return std::ranges::count_if(routines, [](const auto& running) { return bool(running->owner); });
}

void RunRoutines() {
    for (size_t i = 0; i < routines.size(); ++i) {
        RunningRoutine& running = *routines[i];
        // The frame test makes a wait of zero seconds last until the next frame, also for routines
        // started during this loop.
        const bool waited = running.waitingSince < Time::Frame() && running.due <= NowFor(running.wait) + kTolerance;
        if (running.owner && waited && !running.executing) Advance(running, false);
    }
    std::erase_if(routines, [](const auto& running) { return !running->owner && !running->executing; });
}

}  // namespace reef
