#pragma once

#include <functional>
#include <string>

#include "tools/pack/art/raster.h"

namespace reef {

/// The pictures of a silent film, one by one: `picture(n)` for n from 0 to count - 1, each of the given size.
struct FilmFrames {
    int width = 0, height = 0, fps = 25, count = 0;
    std::function<Raster(int)> picture;
};

/// An MP4 file of H.264 video, the same bytes for the same pictures wherever the same FFmpeg and x264 run.
std::string EncodeMp4(const FilmFrames& frames);

}  // namespace reef
