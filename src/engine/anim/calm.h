#pragma once

/// Whether the player has left the game alone. After a while with no input and no window opening or closing the
/// ambient decoration rests (Ambient) and the counts that carry information show their values only now and then, so
/// that a still screen is drawn rarely. Any input wakes it at once. It runs on the unscaled frame clock.
namespace reef::Calm {

/// Seconds untouched before the rest; then seconds to ease down to it, and to ease back up from it.
inline constexpr float kRestAfter = 15, kEaseToRest = 2, kEaseAwake = 0.3f;
/// How often a resting count shows its new value.
inline constexpr float kRestingCountsASecond = 3;

/// Wakes it, as input does: for what a player sees come or go, such as a window.
void Stir();
/// While held, as by a StaysAwake, it never rests.
void HoldAwake(bool hold);
/// Untouched for kRestAfter and more.
bool Resting();
/// The ambient decoration's time scale, eased: 1 awake, down to 0 at rest.
float Pace();
/// Whether a count shows its new value in this frame: every frame awake, and a few times a second at rest, all
/// counts in the same frames.
bool CountsNow();

}  // namespace reef::Calm
