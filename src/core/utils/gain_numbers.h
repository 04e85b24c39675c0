#pragma once

#include <cstdint>

#include "engine/base/ref.h"

namespace reef {

class Text;
class WorldText;

namespace Utils {

/// From `Game::chipMultipleColorLimit` up, a gain takes the red variant of its font ("<font>_to_red", and
/// "<font>_to_red_3d" in the world) if there is one; below, it goes back to the base font.
void SetCommonGainNumberFnt(Ref<Text> text, int64_t n);
void SetCommonGainNumberFnt(Ref<WorldText> textMesh, int64_t n);

/// After the delay, counts the text up to `dest` in `times` even steps, thirty a second.
void RollNumber(float delay, Ref<Text> fnt, int64_t from, int64_t dest, uint32_t times);

}  // namespace Utils
}  // namespace reef
