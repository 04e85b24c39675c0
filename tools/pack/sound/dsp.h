#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// The synthesiser's signal tools.
namespace reef::synth {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

/// One channel for an effect, two for music; all of one length.
using Channels = std::vector<Samples>;

constexpr size_t Frames(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

float SemitoneRatio(float semitones);

/// Adds `source` to `target` from frame `at` on, lengthening the target as needed.
void MixInto(Samples& target, const Samples& source, size_t at, float gain);

/// White noise that is the same on every machine, so that packing repeats exactly.
class Noise {
public:
    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1) {}

    /// From -1 to 1.
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<int32_t>(state) / 2147483648.f;
    }

private:
    uint32_t state;
};

/// A two-pole state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    explicit Filter(Kind kind) : kind(kind) {}
    void Tune(float cutoff, float q);
    float Process(float input);

private:
    Kind kind;
    float damping = 0, a1 = 0, a2 = 0, a3 = 0, bandState = 0, lowState = 0;
};

/// Adds repeats `delay` seconds apart, each duller and `feedback` times as loud as the one before.
void AddEcho(Samples& samples, float delay, float feedback);

/// Adds to `target` the room's answer to `send`; it dies away in `seconds`.
void AddReverb(Channels& target, const Samples& send, float seconds);

/// Removes what lies below hearing and rounds off the very top.
void Soften(Samples& samples);

/// Lifts what lies above the presence range by `decibels`, so that a mix stays clear on small speakers.
void Brighten(Samples& samples, float decibels);

/// Cuts the inaudible end off and fades the last moments out.
void TrimTail(Samples& samples);

/// Wraps what rings on past `frames` round to the start, so that the result loops without a seam.
void FoldLoop(Samples& samples, size_t frames);

}  // namespace reef::synth
