#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

class Text;

namespace MiniGameRoll {

/// The values that a count from `from` to `dest` shows: `times` - 1 equal whole steps, then `dest` itself.
std::vector<int64_t> Steps(int64_t from, int64_t dest, int times);

/// Shows those values on the text, one every `every` seconds from `delay` on, as money of at least `minLength` digits.
/// The calls belong to `owner`.
void Play(Component& owner, Ref<Text> text, float delay, int64_t from, int64_t dest, int times, float every,
          int minLength);

}  // namespace MiniGameRoll
}  // namespace reef
