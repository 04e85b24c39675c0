#pragma once

#include <string>

#include "tools/pack/sound/dsp.h"

namespace reef::synth {

/// The bytes of an Ogg Vorbis file that decodes to exactly as many frames.
std::string EncodeVorbis(const Channels& channels);

}  // namespace reef::synth
