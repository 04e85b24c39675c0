/*
 * Checks that a parallel loop calls each index once, passes an exception on to the caller and can
 * be used again afterwards.
 */
#include "engine/base/workers.h"

#include <atomic>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace reef {
namespace {

TEST(Workers, CallsEachItemOnceAndRethrowsAFailure) {
    for (const size_t count : {0, 1, 2, 7, 1000}) {
        std::vector<std::atomic<int>> calls(count);
        Workers::ForEach(count, [&](size_t i) { ++calls[i]; });
        for (size_t i = 0; i < count; ++i) ASSERT_EQ(calls[i], 1) << i << " of " << count;
    }

    // Counted atomically because items may run on several threads. After a failure the remaining
    // items may be skipped, so 100 is just an upper bound.
    std::atomic<int> ran = 0;
    EXPECT_THROW(Workers::ForEach(100,
                                  [&](size_t i) {
                                      ++ran;
                                      if (i == 3) throw std::runtime_error("broken glyph");
                                  }),
                 std::runtime_error);
    EXPECT_LE(ran, 100);

    // The pool is whole again for the next batch.
    std::atomic<size_t> sum = 0;
    Workers::ForEach(100, [&](size_t i) { sum += i; });
    // 0 + 1 + ... + 99 = 4950.
    EXPECT_EQ(sum, 4950u);
}

}  // namespace
}  // namespace reef
