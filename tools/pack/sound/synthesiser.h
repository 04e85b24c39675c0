#pragma once

#include "tools/pack/sound/recipe.h"

namespace reef::synth {

/// The finished sound at its loudness: a mono effect that ends in silence, or a seamless stereo loop.
Channels Synthesise(const RecipeBook& book, const Recipe& recipe);

}  // namespace reef::synth
