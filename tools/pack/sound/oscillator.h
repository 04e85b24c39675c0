#pragma once

#include <compare>

#include "tools/pack/sound/recipe.h"

namespace reef::synth {

/// How a recipe is struck.
struct Stroke {
    float note = 1;       ///< Multiplies frequencies: a note's hertz, so that an instrument writes its own as ratios.
    float transpose = 1;  ///< Multiplies frequencies and cutoffs.
    float hold = 0.25f;   ///< Seconds for which the note is held.

    auto operator<=>(const Stroke&) const = default;
};

Samples RenderOscillator(const Oscillator& oscillator, const Stroke& stroke, Noise& noise);

}  // namespace reef::synth
