#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace reef {

/// A stream of pseudo-random numbers that is the same for a seed on every machine. Not for secrets.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state(seed) {}

    uint64_t Next();
    /// From `min` up to but excluding `max`; `min` when they are equal. Reversed bounds still exclude `max`.
    int Range(int min, int max) { return static_cast<int>(RangeLong(min, max)); }
    int64_t RangeLong(int64_t min, int64_t max);
    /// Between the two bounds.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to but excluding 1.
    float Value();
    double Real();

    template <class List>
    void Shuffle(List& list) {
        using std::swap;
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t state;
};

/// The main thread's shared stream, seeded by the system unless `Seed` is called. Other threads own a RandomStream.
namespace Random {

RandomStream& Stream();
inline void Seed(uint64_t seed) { Stream() = RandomStream(seed); }

/// Whole ranges exclude `max`.
inline int Range(int min, int max) { return Stream().Range(min, max); }
inline float Range(float min, float max) { return Stream().Range(min, max); }
inline float Value() { return Stream().Value(); }

template <class List>
void Shuffle(List& list) {
    Stream().Shuffle(list);
}

}  // namespace Random
}  // namespace reef
