#pragma once

#include "tools/pack/sound/dsp.h"

/// Loudness as broadcast meters read it: K-weighted, in LUFS, with true peaks found between the samples.
namespace reef::synth {

/// The loudest 400 ms anywhere in the sound, silence assumed before and after it.
double MomentaryMax(const Channels& channels);

/// Gated over the whole sound. A loop is measured as it is heard, its end running on into its start.
double Integrated(const Channels& channels, bool loops);

/// The highest level, in dBFS, that the waveform reaches between its samples as well as on them.
double TruePeak(const Channels& channels);

/// No synthesised sound goes above this, which leaves room for the encoder's overshoot.
inline constexpr double kTruePeakCeiling = -1.5;
/// Nor does any decoded one go above this, under the -1 dBTP that a player's speaker gets.
inline constexpr double kEncodedPeakCeiling = -1.2;

/// Scales the sound to `lufs`, of its loudest moment or, for music, of the whole loop. Where its peaks would pass the
/// ceiling, a limiter holds them down (a loop, which it could not join, is scaled down instead).
void SetLoudness(Channels& channels, double lufs, bool isMusic);

}  // namespace reef::synth
