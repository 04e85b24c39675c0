#pragma once

/// How much the engine spends on looks.
namespace reef::Quality {

inline constexpr int kLow = 1, kMiddle = 2, kHigh = 3;

inline int level = kMiddle;

/// The share of its steady stream that a particle system emits.
inline float ParticleShare() { return level > kLow ? 1 : 0.5f; }

}  // namespace reef::Quality
