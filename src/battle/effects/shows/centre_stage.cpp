#include "battle/effects/shows/centre_stage.h"

#include <deque>

#include "engine/anim/timers.h"

namespace reef::CentreStage {
namespace {

/// How often a waiting win looks whether the middle is free.
constexpr float kLookSeconds = 0.1f;

ObjectRef showing;
std::deque<Callback<ObjectRef()>> waiting;

void ShowNext() {
    if (showing) return;
    while (!waiting.empty() && !showing) {
        const Callback<ObjectRef()> next = std::move(waiting.front());
        waiting.pop_front();
        if (next) showing = next();
    }
    if (waiting.empty()) Timers::Remove(&ShowNext);
}

}  // namespace

void Take(Callback<ObjectRef()> show) {
    waiting.push_back(std::move(show));
    ShowNext();
    if (!waiting.empty() && !Timers::IsPending(&ShowNext)) Timers::Every(kLookSeconds, &ShowNext);
}

}  // namespace reef::CentreStage
