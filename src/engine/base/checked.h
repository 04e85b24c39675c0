/*
 * Narrows 64-bit integers, truncates doubles, and adds and subtracts 64-bit integers, throwing
 * through Fail where the result would not fit.
 */
#pragma once

#include <cstdint>
#include <limits>

#include "engine/base/error.h"

// Arithmetic on outside data: a result that does not fit is an error.

namespace reef {

inline int NarrowToInt(int64_t number) {
    if (number != static_cast<int>(number)) Fail("{} does not fit 32 bits", number);
    return static_cast<int>(number);
}

/// Towards zero.
inline int TruncateToInt(double number) {
    using Limits = std::numeric_limits<int>;
    // Written as a negated condition so that NaN, which fails both comparisons, is refused too.
    // The test runs before truncation, so 2147483647.5 is refused.
    if (!(number >= Limits::min() && number <= Limits::max())) Fail("{} does not fit 32 bits", number);
    return static_cast<int>(number);
}

inline int64_t CheckedSum(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) Fail("{} + {} does not fit 64 bits", a, b);
    return sum;
}

inline int64_t CheckedDifference(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) Fail("{} - {} does not fit 64 bits", a, b);
    return difference;
}

}  // namespace reef
