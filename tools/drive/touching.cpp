/*
 * Plays scripted gestures by posting pointer, key and text events one by one, with a frame run
 * after each. Tap looks its target up by path and waits through the session until the point is
 * free and still, then presses the point it measured last. The gestures given by coordinates skip
 * those checks and go from design units to pixels and into Drag, which also does the pressing for
 * Tap.
 */
#include "tools/drive/touching.h"

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/render/input.h"
#include "engine/render/screen.h"
#include "engine/widgets/pointer.h"
#include "tools/drive/looking.h"
#include "tools/drive/session.h"

namespace reef::drive {
namespace {

using Kind = InputEvent::Kind;

// Something that keeps bobbing is tapped in motion after this long.
constexpr double kLongestWaitForRest = 1;
// Compared with the distance moved between two checks, not with the total drift.
constexpr float kRestPixels = 0.5f;
// A window holds still for a frame or two before it pops open.
constexpr int kRestFrames = 3;

// Maps the centre-based design point to pixels: with a UI 1000 wide on a screen 2000 wide, x = 250
// gives (0.25 + 0.5) * 2000 = 1500.
Vec2 ToScreen(Vec2 point) { return (point / Screen::UiSize() + 0.5f) * Screen::Size(); }

// The frame belongs to the event: without it a press and its release would both be posted before
// any frame had run.
void Send(InputEvent event) {
    Input::Post(std::move(event));
    Session::Current().Frame();
}

void Drag(Vec2 from, Vec2 to, double seconds) {
    Send({Kind::PointerDown, from});
    // With zero seconds the loop is skipped, so the division by seconds is never reached and a tap
    // is just down and up.
    for (const double start = Clock::SteadySeconds(); Clock::SteadySeconds() < start + seconds;) {
        const auto progress = static_cast<float>((Clock::SteadySeconds() - start) / seconds);
        Send({Kind::PointerMove, Lerp(from, to, progress)});
    }
    // The timed moves rarely land on the end itself, so it is sent once more; a finger that stays
    // in place needs no move.
    if (from != to) Send({Kind::PointerMove, to});
    Send({Kind::PointerUp, to});
}

void Press(Key key) {
    Send({.kind = Kind::KeyDown, .key = key});
    Send({.kind = Kind::KeyUp, .key = key});
}

/// Why a finger at that point would miss the target; empty when it would not.
std::string Obstacle(const SceneObject& target, Vec2 point) {
    if (!Rect{{0, 0}, Screen::Size()}.Contains(point)) return "is off the screen";
    const std::vector<RaycastHit> hits = Pointer::RaycastAll(point);
    // The first hit alone decides. A child of the target or a container around it counts as the
    // target, and so does hitting nothing.
    if (hits.empty() || hits[0].object->IsInside(target) || target.IsInside(*hits[0].object)) return {};
    return "is covered by " + hits[0].object->Path();
}

}  // namespace

void Tap(std::string_view path) {
    Wait(path);
    const double restless = Clock::SteadySeconds() + kLongestWaitForRest;
    Vec2 point(-1);
    int stillFrames = 0;
    std::string obstacle;
    const auto reachable = [&] {
        const ObjectRef target = FindVisible(path);
        // Set before the lookup, so that a target lost while waiting is reported as such and not
        // with the reason of an earlier check.
        obstacle = "has gone";
        if (!target) return false;
        // Stores the new point and hands back the previous one, which makes the distance below the
        // movement since the last check.
        const Vec2 before = std::exchange(point, Pointer::LocalToScreen(*target, target->LocalRect().Centre()));
        obstacle = Obstacle(*target, point);
        stillFrames = glm::distance(before, point) < kRestPixels ? stillFrames + 1 : 0;
        // After the deadline movement is forgiven, but a covered or off-screen point still is not.
        return obstacle.empty() && (stillFrames >= kRestFrames || Clock::SteadySeconds() > restless);
    };
    if (!Session::Current().Await(reachable, kDefaultWait)) Fail("\"{}\" {}", path, obstacle);
    Drag(point, point, 0);
}

void Hold(Vec2 point, double seconds) { Drag(ToScreen(point), ToScreen(point), seconds); }

REEF_EXPOSE(Drive, s) {
    s.Function("tap", &Tap);
    s.Function(
        "tap", +[](float x, float y) {
            Hold({x, y}, 0);
        });
    s.Function(
        "hold", +[](float x, float y, double seconds) {
            Hold({x, y}, seconds);
        });
    s.Function(
        "drag", +[](float x, float y, float toX, float toY, double seconds) {
            Drag(ToScreen({x, y}), ToScreen({toX, toY}), seconds);
        });
    s.Function(
        "type_text", +[](std::string text) { Send({.kind = Kind::Text, .text = text}); });
    s.Function(
        "clear_text", +[] {
            // With everything selected, a single backspace empties the field.
            Press(Key::SelectAll);
            Press(Key::Backspace);
        });
    s.Function(
        "back", +[] { Press(Key::Escape); });
}

}  // namespace reef::drive
