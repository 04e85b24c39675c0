#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/pack/art/raster.h"

namespace reef {

/// The pictures of a film, one by one: `picture(n)` for n from 0 to count - 1, each of the given size; and its sound,
/// one or two channels of samples from -1 to 1, or none.
struct FilmFrames {
    int width = 0, height = 0, fps = 25, count = 0;
    std::function<Raster(int)> picture;
    std::vector<std::vector<float>> sound;
    int sampleRate = 44100;
};

/// An MP4 file of H.264 video and AAC sound, the same bytes for the same film wherever the same FFmpeg and x264 run.
std::string EncodeMp4(const FilmFrames& frames);

}  // namespace reef
