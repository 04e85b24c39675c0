#include "engine/anim/calm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/easing.h"
#include "engine/render/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace reef::Calm {
namespace {

using Kind = InputEvent::Kind;

/// What a player does, or the window coming back to them.
constexpr Kind kWaking[] = {Kind::PointerDown, Kind::PointerMove, Kind::PointerUp,   Kind::Wheel,       Kind::KeyDown,
                            Kind::KeyUp,       Kind::Text,        Kind::Composition, Kind::FocusGained, Kind::Resumed};

double untouched = 0;
int holders = 0;
std::string scene;
/// From 0 at rest to 1 awake; it moves evenly, and Pace eases it.
float level = 1;
bool countsNow = true;

void Step() {
    // A new scene is a new screen to look at.
    if (World::SceneName() != scene) {
        scene = World::SceneName();
        Stir();
    }
    for (const InputEvent& event : Input::Events())
        if (std::find(std::begin(kWaking), std::end(kWaking), event.kind) != std::end(kWaking)) Stir();
    if (holders > 0) Stir();
    const float seconds = Time::UnscaledDelta();
    const double beatBefore = std::floor(untouched * kRestingCountsASecond);
    untouched += seconds;
    countsNow = !Resting() || std::floor(untouched * kRestingCountsASecond) != beatBefore;
    level = Resting() ? std::max(level - seconds / kEaseToRest, 0.f) : std::min(level + seconds / kEaseAwake, 1.f);
}

// A world made afresh starts awake.
const bool kJoined = World::Join(World::Phase::Input, Step) && (World::Cleared().Add(&Stir), true);

}  // namespace

void Stir() {
    untouched = 0;
    countsNow = true;
}

void HoldAwake(bool hold) { holders += hold ? 1 : -1; }

bool Resting() { return untouched >= kRestAfter; }

float Pace() { return Eased(EaseType::SineInOut, level); }

bool CountsNow() { return countsNow; }

}  // namespace reef::Calm
