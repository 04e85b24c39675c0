#pragma once

#include "engine/widgets/image.h"

namespace reef {

/// Keeps the part of `quads`, which cover `rect`, that a fill of `amount` shows.
void CutToFill(std::vector<Vertex>& quads, const Rect& rect, FillMethod method, bool reverse, float amount);

}  // namespace reef
