#include "battle/effects/shows/centre_stage.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/anim/timers.h"
#include "engine/base/expose.h"

namespace reef::CentreStage {
namespace {

/// How often a waiting win looks whether the middle is free.
constexpr float kLookSeconds = 0.1f;

ObjectRef showing;
std::deque<Callback<ObjectRef()>> waiting;
std::vector<ObjectRef> kept;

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

void Keep(ObjectRef show) {
    std::erase_if(kept, [](const ObjectRef& show) { return !show; });
    if (show) kept.push_back(std::move(show));
}

bool Busy() {
    return showing || !waiting.empty() ||
           std::any_of(kept.begin(), kept.end(), [](const ObjectRef& show) { return bool(show); });
}

// The module's banners keep the middle too, so that the small notices wait for them, and its wins take it in turn.
REEF_EXPOSE(CentreStage, s) {
    s.Function("Take", &Take);
    s.Function("Keep", &Keep);
    s.Function("Busy", &Busy);
}

}  // namespace reef::CentreStage
