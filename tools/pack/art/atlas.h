#pragma once

#include "tools/pack/art/raster.h"
#include "tools/pack/art/sheet.h"
#include "tools/pack/step.h"

namespace reef {

/// The index "<stem>.atlas", the pages "<stem>.<n>.tex" for drawings and their pixels, and each page at half size,
/// "<stem>.<n>.half.tex".
std::vector<PackedAsset> BuildAtlas(const std::string& stem, const std::vector<Drawing>& drawings,
                                    const std::vector<Raster>& rasters);

}  // namespace reef
