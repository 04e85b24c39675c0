#include "tools/pack/sound/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace reef::synth {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kSampleSeconds = 1.f / kSampleRate;
/// Sweeps, vibrato and envelopes are worked out once for this many samples.
constexpr size_t kBlock = 16;
/// In turns per sample; anything higher would fold back as a false note.
constexpr float kHighestStep = 0.4f;

float Sample(const Curve& curve, float progress) {
    const float position = progress * (curve.size() - 1);
    const auto index = static_cast<size_t>(position);
    if (index + 1 >= curve.size()) return curve.back();
    return curve[index] * std::pow(curve[index + 1] / curve[index], position - index);
}

float Wrap(float phase) { return phase >= 1 ? phase - 1 : phase; }

/// A falling ramp whose jump is rounded over two samples, against aliasing.
float Saw(float phase, float step) {
    const auto square = [](float x) { return x * x; };
    if (phase < step) return 1 - 2 * phase - square(1 - phase / step);
    if (phase > 1 - step) return 1 - 2 * phase + square(1 - (1 - phase) / step);
    return 1 - 2 * phase;
}

float Shape(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Saw: return Saw(phase, step);
        case Wave::Square: return Saw(phase, step) - Saw(Wrap(phase + 0.5f), step);
        default: return std::sin(kTurn * phase);
    }
}

float FrequencyAt(const Oscillator& o, float time, float progress) {
    /// A bubble's note rises as it nears the surface.
    constexpr float kBubbleRise = 1.6f;
    const float rise = o.wave == Wave::Bubble ? 1 + kBubbleRise * progress : 1;
    return Sample(o.freq, progress) * rise * SemitoneRatio(o.vibrato.depth * std::sin(kTurn * o.vibrato.rate * time));
}

/// Adds one periodic voice at `scale` times the oscillator's frequency; it fades by `damping` nepers a second.
void AddVoice(Samples& out, const Oscillator& o, float scale, float gain, float damping, float phase) {
    float modulatorPhase = 0;
    const float loss = std::exp(-damping * kSampleSeconds);
    for (size_t begin = 0; begin < out.size() && gain > 1e-4f; begin += kBlock) {
        const float time = begin * kSampleSeconds;
        const float step = scale * FrequencyAt(o, time, static_cast<float>(begin) / out.size()) * kSampleSeconds;
        if (step > kHighestStep) continue;
        const float depth = o.fmIndex / kTurn * (o.fmDecay > 0 ? std::exp(-time / o.fmDecay) : 1);
        const float modulatorStep = std::fmod(step * o.fmRatio, 1.f);
        for (size_t i = begin; i < std::min(begin + kBlock, out.size()); ++i) {
            const float bend = depth > 0 ? depth * std::sin(kTurn * modulatorPhase) : 0;
            out[i] += gain * Shape(o.wave, phase + bend, step);
            phase = Wrap(phase + step);
            modulatorPhase = Wrap(modulatorPhase + modulatorStep);
            gain *= loss;
        }
    }
}

/// A plucked string (Karplus-Strong): a burst circles a delay of one period and loses its treble on each round.
void AddString(Samples& out, float frequency, Noise& noise) {
    constexpr float kPickPosition = 0.22f, kPickNoise = 0.12f;
    // The averaging delays by half a sample; an all-pass filter makes up the fraction that keeps it in tune.
    const float period = kSampleRate / std::clamp(frequency, 20.f, 8000.f) - 0.5f;
    Samples string(static_cast<size_t>(period - 0.1f));
    const float fraction = period - string.size(), tuning = (1 - fraction) / (1 + fraction);
    for (size_t i = 0; i < string.size(); ++i) {
        const float x = static_cast<float>(i) / string.size();
        string[i] = 2 * std::min(x / kPickPosition, (1 - x) / (1 - kPickPosition)) + kPickNoise * noise.Next();
    }
    const float offset = std::accumulate(string.begin(), string.end(), 0.f) / string.size();
    for (float& point : string) point -= offset;
    float previous = 0, previousAverage = 0, tuned = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float& point = string[i % string.size()];
        out[i] += point;
        const float average = (point + previous) / 2;
        tuned = tuning * (average - tuned) + previousAverage;
        previous = point;
        previousAverage = average;
        point = tuned;
    }
}

void Generate(Samples& out, const Oscillator& o, float scale, Noise& noise) {
    if (o.wave == Wave::Noise) {
        for (float& sample : out) sample = noise.Next();
    } else if (o.wave == Wave::Pluck) {
        AddString(out, scale * o.freq.front(), noise);
    } else if (o.wave == Wave::Bell) {
        // The higher a partial, the sooner it dies.
        constexpr float kPartialDamping = 0.6f;
        for (const Partial& partial : o.partials) {
            const float damping = o.decay > 0 ? kPartialDamping * std::max(partial.ratio - 1, 0.f) / o.decay : 0;
            AddVoice(out, o, scale * partial.ratio, partial.gain, damping, 0);
        }
    } else if (o.detune > 0) {
        for (float side : {-1.f, 0.f, 1.f}) {
            AddVoice(out, o, scale * SemitoneRatio(side * o.detune), side == 0 ? 0.7f : 0.35f, 0,
                     std::abs(noise.Next()));
        }
    } else {
        AddVoice(out, o, scale, 1, 0, 0);
    }
}

void Sweep(Samples& out, const FilterSweep& sweep, float q, float transpose) {
    Filter filter(sweep.kind);
    for (size_t i = 0; i < out.size(); ++i) {
        if (i % kBlock == 0) filter.Tune(transpose * Sample(sweep.cutoff, static_cast<float>(i) / out.size()), q);
        out[i] = filter.Process(out[i]);
    }
}

/// Zero at both ends and smooth between them, so that no layer can click.
float Envelope(const Oscillator& o, float time, float length) {
    const float edges = glm::smoothstep(0.f, o.attack, time) * glm::smoothstep(0.f, o.release, length - time);
    const float decay = o.decay > 0 ? std::exp(-std::max(time - o.attack, 0.f) / o.decay) : 1;
    return edges * decay * (1 - o.tremolo.depth * (0.5f - 0.5f * std::cos(kTurn * o.tremolo.rate * time)));
}

void ApplyEnvelope(Samples& out, const Oscillator& o, float length) {
    float from = 0;
    for (size_t begin = 0; begin < out.size(); begin += kBlock) {
        const float to = Envelope(o, (begin + kBlock) * kSampleSeconds, length);
        for (size_t i = begin; i < std::min(begin + kBlock, out.size()); ++i) {
            out[i] *= Lerp(from, to, static_cast<float>(i - begin) / kBlock);
        }
        from = to;
    }
}

}  // namespace

Samples RenderOscillator(const Oscillator& oscillator, const Stroke& stroke, Noise& noise) {
    const float length = oscillator.length.value_or(stroke.hold + oscillator.release);
    Samples out(Frames(length));
    Generate(out, oscillator, stroke.note * stroke.transpose, noise);
    if (oscillator.drive > 0) {
        for (float& sample : out) sample = std::tanh(sample * (1 + oscillator.drive));
    }
    for (const FilterSweep& sweep : oscillator.filters) Sweep(out, sweep, oscillator.q, stroke.transpose);
    ApplyEnvelope(out, oscillator, length);
    return out;
}

}  // namespace reef::synth
