#pragma once

#include <string>

#include "tools/pack/step.h"

namespace reef {

/// Writes a PNG that shows, with their names and sizes, the sprites of an atlas ("common"), of an SVG file or of a
/// folder of them.
void WritePreview(PackRun& run, const std::string& subject, const std::string& pngPath);

}  // namespace reef
