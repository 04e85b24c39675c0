#include "tools/pack/sound/loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/base/math.h"

namespace reef::synth {
namespace {

constexpr double kSilent = -std::numeric_limits<double>::infinity();
constexpr size_t kBlock = Frames(0.4), kHop = Frames(0.1), kFineHop = Frames(0.01);

/// One second-order section in direct form.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

/// The weighting's two stages: a shelf that lifts what a head's shape lifts, and a high-pass for the bass.
Samples Weighted(const Samples& samples) {
    constexpr double kShelfHertz = 1681.974450955533, kShelfGain = 3.999843853973347, kShelfQ = 0.7071752369554196;
    constexpr double kBassHertz = 38.13547087602444, kBassQ = 0.5003270373238773;
    double k = std::tan(kPi * kShelfHertz / kSampleRate);
    const double vh = std::pow(10.0, kShelfGain / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / kShelfQ + k * k;
    Biquad shelf{(vh + vb * k / kShelfQ + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / kShelfQ + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / kShelfQ + k * k) / a0};
    k = std::tan(kPi * kBassHertz / kSampleRate);
    a0 = 1 + k / kBassQ + k * k;
    Biquad bass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / kBassQ + k * k) / a0};
    Samples out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) out[i] = static_cast<float>(bass.Process(shelf.Process(samples[i])));
    return out;
}

/// Running sums of the weighted power of all channels, so that any stretch's mean is one subtraction.
std::vector<double> PowerSums(const Channels& channels, size_t frames) {
    std::vector<double> sums(frames + 1, 0);
    for (const Samples& channel : channels) {
        const Samples weighted = Weighted(channel);
        double sum = 0;
        for (size_t i = 0; i < frames; ++i) {
            const double sample = i < weighted.size() ? weighted[i] : 0;
            sum += sample * sample;
            sums[i + 1] += sum;
        }
    }
    return sums;
}

double Lufs(double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : kSilent; }

/// The mean power of the block from `begin`, wrapped round when the sound loops and padded with silence when not.
double BlockPower(const std::vector<double>& sums, size_t begin, bool loops) {
    const size_t frames = sums.size() - 1;
    const auto sum = [&](size_t from, size_t to) { return sums[std::min(to, frames)] - sums[std::min(from, frames)]; };
    double power = sum(begin, begin + kBlock);
    if (loops && begin + kBlock > frames) power += sum(0, std::min(begin + kBlock - frames, frames));
    return power / kBlock;
}

void Scale(Channels& channels, double decibels) {
    const auto gain = static_cast<float>(std::pow(10.0, decibels / 20));
    for (Samples& channel : channels) {
        for (float& sample : channel) sample *= gain;
    }
}

/// Lowers the gain just before and over each peak above `ceiling` and lets it recover over a few tens of milliseconds,
/// so that nothing is clipped and the shape of the sound is kept.
void Limit(Channels& channels, float ceiling) {
    constexpr size_t kLookAhead = Frames(0.004);
    constexpr float kRecovery = 1.f / Frames(0.03);
    const size_t frames = channels.at(0).size();
    std::vector<float> allowed(frames + kLookAhead, 1);
    for (const Samples& channel : channels) {
        for (size_t i = 0; i < frames; ++i) {
            if (std::abs(channel[i]) > ceiling) allowed[i] = std::min(allowed[i], ceiling / std::abs(channel[i]));
        }
    }
    // The least that is allowed over the look-ahead, recovering gently, then averaged over the look-ahead: the average
    // at a peak spans only values that saw the peak coming, so it never exceeds what the peak allows.
    std::vector<float> held(frames + kLookAhead, 1);
    float recovering = 1;
    for (size_t i = 0; i < frames + kLookAhead; ++i) {
        float least = 1;
        for (size_t j = i; j < std::min(i + kLookAhead, allowed.size()); ++j) least = std::min(least, allowed[j]);
        recovering = std::min(least, recovering + (1 - recovering) * kRecovery);
        held[i] = recovering;
    }
    double sum = 0;
    for (size_t i = 0; i < frames; ++i) {
        sum += held[i];
        if (i >= kLookAhead) sum -= held[i - kLookAhead];
        const auto gain = static_cast<float>(sum / std::min(i + 1, kLookAhead));
        for (Samples& channel : channels) channel[i] *= gain;
    }
}

/// Turns a loop's loudest stretches down towards `headroom` above its whole loudness, gently (one decibel in ten
/// stays), and works round the seam so that the loop still joins.
void EvenOut(Channels& channels, double headroom) {
    constexpr double kKept = 0.1;
    const size_t frames = channels.at(0).size();
    if (frames < kBlock) return;
    const std::vector<double> sums = PowerSums(channels, frames);
    const double ceiling = Integrated(channels, true) + headroom;
    std::vector<float> gains;
    for (size_t centre = 0; centre < frames; centre += kFineHop) {
        const double over = Lufs(BlockPower(sums, (centre + frames - kBlock / 2) % frames, true)) - ceiling;
        gains.push_back(static_cast<float>(std::pow(10.0, -std::max(over, 0.0) * (1 - kKept) / 20)));
    }
    for (size_t i = 0; i < frames; ++i) {
        const size_t point = i / kFineHop, span = std::min(kFineHop, frames - point * kFineHop);
        const float next = point + 1 < gains.size() ? gains[point + 1] : gains.front();
        const float gain = Lerp(gains[point], next, static_cast<float>(i - point * kFineHop) / span);
        for (Samples& channel : channels) channel[i] *= gain;
    }
}

}  // namespace

void SetLoudness(Channels& channels, double lufs, bool isMusic) {
    constexpr int kRounds = 10;
    /// A margin under the ceiling for the sample peaks, so that few overshoots between samples remain.
    constexpr double kSampleMargin = 0.5;
    /// Music keeps its loudest moments within this of its whole, so that the effects over it have room.
    constexpr double kMusicHeadroom = 1.5;
    const auto measure = [&] { return isMusic ? Integrated(channels, true) : MomentaryMax(channels); };
    if (!std::isfinite(measure())) return;
    /// A stretch's gain also lowers its neighbours' windows, so a few passes are needed to settle.
    constexpr int kEvenings = 3;
    for (int pass = 0; isMusic && pass < kEvenings; ++pass) EvenOut(channels, kMusicHeadroom);
    for (int round = 0; round < kRounds; ++round) {
        Scale(channels, lufs - measure());
        const double over = TruePeak(channels) - kTruePeakCeiling;
        if (over <= 0) return;
        if (isMusic || round == kRounds - 1) break;
        Limit(channels, static_cast<float>(std::pow(10.0, (kTruePeakCeiling - kSampleMargin) / 20)));
    }
    Scale(channels, std::min(0.0, kTruePeakCeiling - TruePeak(channels)));
}

double MomentaryMax(const Channels& channels) {
    const std::vector<double> sums = PowerSums(channels, channels.at(0).size());
    double loudest = 0;
    for (size_t begin = 0; begin < std::max<size_t>(sums.size() - 1, 1); begin += kFineHop) {
        loudest = std::max(loudest, BlockPower(sums, begin, false));
    }
    return Lufs(loudest);
}

double Integrated(const Channels& channels, bool loops) {
    constexpr double kAbsoluteGate = -70, kRelativeGate = -10;
    const size_t frames = channels.at(0).size();
    const std::vector<double> sums = PowerSums(channels, frames);
    std::vector<double> blocks;
    const size_t last = loops ? frames : (frames > kBlock ? frames - kBlock : 0);
    for (size_t begin = 0; begin <= last && begin < std::max<size_t>(frames, 1); begin += kHop) {
        const double power = BlockPower(sums, begin, loops);
        if (Lufs(power) > kAbsoluteGate) blocks.push_back(power);
    }
    const auto gatedMean = [&](double gate) {
        double total = 0;
        int count = 0;
        for (double power : blocks) {
            if (Lufs(power) > gate) total += power, ++count;
        }
        return count > 0 ? total / count : 0;
    };
    return Lufs(gatedMean(Lufs(gatedMean(kAbsoluteGate)) + kRelativeGate));
}

double TruePeak(const Channels& channels) {
    // Four times the rate through a windowed sinc, which finds an overshoot between samples to a tenth of a decibel.
    constexpr int kPhases = 4, kTaps = 12;
    std::array<std::array<float, 2 * kTaps>, kPhases> kernel{};
    for (int phase = 0; phase < kPhases; ++phase) {
        for (int tap = 0; tap < 2 * kTaps; ++tap) {
            const double x = tap - kTaps + 1 - static_cast<double>(phase) / kPhases;
            const double sinc = x == 0 ? 1 : std::sin(kPi * x) / (kPi * x);
            const double window = 0.5 + 0.5 * std::cos(kPi * x / kTaps);
            kernel[phase][tap] = static_cast<float>(sinc * window);
        }
    }
    float peak = 0;
    for (const Samples& channel : channels) {
        const auto at = [&](ptrdiff_t i) { return i >= 0 && i < std::ssize(channel) ? channel[i] : 0.f; };
        for (ptrdiff_t i = 0; i < std::ssize(channel) + kTaps; ++i) {
            peak = std::max(peak, std::abs(at(i)));
            for (int phase = 1; phase < kPhases; ++phase) {
                float sum = 0;
                for (int tap = 0; tap < 2 * kTaps; ++tap) sum += kernel[phase][tap] * at(i - kTaps + 1 + tap);
                peak = std::max(peak, std::abs(sum));
            }
        }
    }
    return peak > 0 ? 20 * std::log10(peak) : kSilent;
}

}  // namespace reef::synth
