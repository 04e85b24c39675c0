/*
 * Filters, echoes, reverberates and trims float samples in place, one frame at a time. The effects
 * rest on two stateful parts: a ring buffer that is read before it is written in each frame, and a
 * filter that must be tuned before it processes anything. Effects that ring on lengthen their
 * buffers first, so that the tail has somewhere to go.
 */
#include "tools/pack/sound/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/math.h"

namespace reef::synth {
namespace {

constexpr float kFlatQ = 0.707f;
/// Keeps decaying feedback out of the denormal range, where arithmetic crawls.
constexpr float kDenormalGuard = 1e-15f;

// A ring buffer of at least one frame. The slot at `head` holds what went in Length() frames ago,
// so Out must be read before In overwrites it and moves on.
class Delay {
public:
    explicit Delay(size_t frames = 1) : line(frames) {}

    size_t Length() const { return line.size(); }
    float Out() const { return line[head]; }
    void In(float value) {
        line[head] = value + kDenormalGuard;
        if (++head == line.size()) head = 0;
    }
    float AllPass(float input) {
        constexpr float kDiffusion = 0.6f;
        // The same factor feeds the delayed value back and the fed one forward with opposite
        // signs, which smears the sound in time but leaves the level of every frequency alone.
        const float delayed = Out(), fed = input + kDiffusion * delayed;
        In(fed);
        return delayed - kDiffusion * fed;
    }

private:
    Samples line;
    size_t head = 0;
};

void ApplyFilter(Samples& samples, Filter::Kind kind, float cutoff, float q) {
    Filter filter(kind);
    filter.Tune(cutoff, q);
    for (float& sample : samples) sample = filter.Process(sample);
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace

float SemitoneRatio(float semitones) { return std::exp2(semitones / 12); }

void MixInto(Samples& target, const Samples& source, size_t at, float gain) {
    // Only ever lengthens: 50 frames mixed in at 100 grow a target of 80 frames to 150 and leave
    // one of 200 as it is. The pointer below is valid only after this.
    target.resize(std::max(target.size(), at + source.size()));
    float* out = target.data() + at;
    for (float sample : source) *out++ += sample * gain;
}

void Filter::Tune(float cutoff, float q) {
    // The tangent runs off to infinity at half the sample rate, so the cutoff stops at 0.45 of it,
    // 19845 Hz. The two states are left alone, which lets a sweep retune between samples without a
    // jump.
    const float g = std::tan(kPi * std::min(cutoff / kSampleRate, 0.45f));
    damping = 1 / q;
    a1 = 1 / (1 + g * (g + damping));
    a2 = g * a1;
    a3 = g * a2;
}

float Filter::Process(float input) {
    const float rest = input + kDenormalGuard - lowState;
    const float band = a1 * bandState + a2 * rest;
    const float low = lowState + a2 * bandState + a3 * rest;
    bandState = 2 * band - bandState + kDenormalGuard;
    lowState = 2 * low - lowState;
    if (kind == Kind::LowPass) return low;
    // Scaling by the damping gives the band-pass a gain of one at its cutoff, whatever the q. The
    // high-pass is what the other two outputs leave of the input.
    return kind == Kind::BandPass ? damping * band : input - damping * band - low;
}

void AddEcho(Samples& samples, float delay, float feedback) {
    constexpr float kInaudible = 0.003f, kDulling = 0.45f;
    Delay line(Frames(delay));
    // Solves feedback^n = 0.003 for n, so `feedback` must lie strictly between 0 and 1. For 0.5
    // this is 8.4, rounded up to 9 repeats.
    const auto repeats = static_cast<size_t>(std::ceil(std::log(kInaudible) / std::log(feedback)));
    samples.resize(samples.size() + repeats * line.Length());
    float dulled = 0;
    for (float& sample : samples) {
        // This low-pass sits inside the loop, so each repeat passes through it once more than the
        // last.
        dulled += kDulling * (line.Out() - dulled);
        sample += dulled * feedback;
        line.In(sample);
    }
}

// A feedback delay network: lines of unrelated lengths that a Householder reflection mixes into each other.
void AddReverb(Channels& target, const Samples& send, float seconds) {
    constexpr std::array<size_t, 8> kLineFrames{1123, 1361, 1619, 1879, 2141, 2473, 2789, 3163};
    constexpr size_t kLines = kLineFrames.size();
    constexpr float kDulling = 0.6f, kLowestReverberated = 180, kOutputGain = 0.3f;
    std::array diffusers{Delay(149), Delay(241), Delay(389), Delay(571)};
    std::array<Delay, kLines> lines;
    std::array<float, kLines> loss{}, dulled{};
    for (size_t n = 0; n < kLines; ++n) {
        lines[n] = Delay(kLineFrames[n]);
        // Each line loses 60 dB over `seconds`, whatever its length. In one second the line of
        // 1123 frames goes round about 39 times, so it keeps 0.84 a round.
        loss[n] = std::pow(0.001f, kLineFrames[n] / (seconds * kSampleRate));
    }
    Samples input = send;
    input.resize(send.size() + Frames(seconds));
    ApplyFilter(input, Filter::Kind::HighPass, kLowestReverberated, kFlatQ);
    for (Samples& channel : target) channel.resize(std::max(channel.size(), input.size()));

    for (size_t i = 0; i < input.size(); ++i) {
        float diffused = input[i], sum = 0;
        for (Delay& diffuser : diffusers) diffused = diffuser.AllPass(diffused);
        for (size_t n = 0; n < kLines; ++n) {
            dulled[n] += kDulling * (lines[n].Out() * loss[n] - dulled[n]);
            sum += dulled[n];
        }
        for (size_t n = 0; n < kLines; ++n) {
            // Needs the sum over all lines, hence the separate loop. Taking a quarter of the sum
            // from each of the eight preserves their total energy, so only the loss and the
            // dulling make the sound decay.
            lines[n].In(dulled[n] - sum * 2 / kLines + (n % 3 == 0 ? -diffused : diffused));
        }
        for (size_t side = 0; side < target.size(); ++side) {
            // The sides read disjoint lines, 0, 2, 4, 6 and 1, 3, 5, 7, which makes them differ.
            // There are lines for two channels at most.
            target[side][i] += kOutputGain * (dulled[side] - dulled[side + 2] + dulled[side + 4] - dulled[side + 6]);
        }
    }
}

void Soften(Samples& samples) {
    constexpr float kLowest = 28, kHighest = 11000;
    ApplyFilter(samples, Filter::Kind::HighPass, kLowest, kFlatQ);
    ApplyFilter(samples, Filter::Kind::LowPass, kHighest, kFlatQ);
}

void Brighten(Samples& samples, float decibels) {
    constexpr float kPresence = 2000, kGentleQ = 0.5f;
    Samples treble = samples;
    ApplyFilter(treble, Filter::Kind::HighPass, kPresence, kGentleQ);
    // The samples already hold the treble once, so one is taken off the gain: 6 dB is a factor of
    // 2 and adds 1.
    MixInto(samples, treble, 0, std::pow(10.f, decibels / 20) - 1);
}

void TrimTail(Samples& samples) {
    constexpr float kInaudible = 0.002f;
    constexpr size_t kFade = Frames(0.02);
    // For pure silence this is 0, and the whole sound goes, leaving just the fade's 882 zero
    // frames.
    const float floor = Peak(samples) * kInaudible;
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) <= floor) --end;
    samples.resize(end + kFade);
    for (size_t i = 0; i < kFade; ++i) samples[end + i] *= 1 - static_cast<float>(i + 1) / kFade;
}

void FoldLoop(Samples& samples, size_t frames) {
    // With `frames` at 4, sample 9 is added to sample 1. `frames` must not be 0; a shorter sound
    // is padded with silence by the resize.
    for (size_t i = frames; i < samples.size(); ++i) samples[i % frames] += samples[i];
    samples.resize(frames);
}

}  // namespace reef::synth
