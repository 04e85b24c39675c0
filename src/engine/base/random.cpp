/*
 * Advances a 64-bit state by a fixed step, scrambles it into each draw, and reduces draws to
 * ranges or fractions.
 */
#include "engine/base/random.h"

#include <random>

namespace reef {

// SplitMix64. The standard distributions are avoided because their results differ between libraries.
uint64_t RandomStream::Next() {
    uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int64_t RandomStream::RangeLong(int64_t min, int64_t max) {
    if (min == max) return min;
    // Unsigned arithmetic lets even the widest span wrap without overflow. Reversed bounds 5 and 2
    // subtract 0 to 2 from 5, giving 3 to 5.
    const auto from = static_cast<uint64_t>(min), to = static_cast<uint64_t>(max);
    return static_cast<int64_t>(min < max ? from + Next() % (to - from) : from - Next() % (from - to));
}

// Keeps 24 bits, which a float holds exactly, so no result rounds up to 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
double RandomStream::Real() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

RandomStream& Random::Stream() {
    static RandomStream stream(std::random_device{}());
    return stream;
}

}  // namespace reef
