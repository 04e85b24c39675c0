#pragma once

#include <cstdint>

/// The frame clock, which only World::Step advances. The wall clock is Clock.
namespace reef::Time {

inline constexpr float kFixedStep = 0.02f;

/// Multiplies the time of updates, delays, routines and animations; 0 freezes them.
inline float scale = 1;

/// Scaled seconds of this frame; kFixedStep inside FixedUpdate.
float Delta();
float UnscaledDelta();

/// Scaled seconds since the program started.
double Now();
double UnscaledNow();

int64_t Frame();

}  // namespace reef::Time
