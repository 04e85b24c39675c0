#pragma once

#include <string>

#include "tools/pack/sound/dsp.h"

namespace reef::synth {

/// The bytes of an Ogg Vorbis file that decodes to exactly as many frames.
std::string EncodeVorbis(const Channels& channels);

/// What a player hears of an Ogg Vorbis file.
Channels DecodeVorbis(const std::string& file);

/// Encodes, then lowers and encodes again until the decoded sound keeps under `ceiling` dBTP: the encoder's rounding
/// overshoots most on bright, noisy sounds.
std::string EncodeVorbisUnder(Channels channels, double ceiling);

}  // namespace reef::synth
