/*
 * Spreads a loop over the calling thread and as many helpers as the shared count of spare threads
 * allows.
 */
#include "tools/pack/parallel.h"

#include <atomic>
#include <thread>
#include <vector>

namespace reef {
namespace {

/// Shared by nested loops, so that together they keep to the number of cores.
std::atomic<int> spareThreads = static_cast<int>(std::thread::hardware_concurrency()) - 1;

}  // namespace

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<size_t> next = 0;
    const auto run = [&](size_t i) {
        try {
            work(i);
        } catch (...) {
            errors[i] = std::current_exception();
        }
    };
    const auto help = [&] {
        // The atomic increment hands each index to exactly one thread.
        for (size_t i = next++; i < count; i = next++) run(i);
        ++spareThreads;
    };

    std::vector<std::jthread> helpers;
    for (size_t i = next++; i < count; i = next++) {
        // Tried again before each of the caller's own items, so threads freed by other loops can
        // still join. With none spare, the caller does all the work itself, so nested loops cannot
        // wait for each other's threads.
        for (size_t waiting = count - i - 1; waiting > 0; --waiting) {
            if (spareThreads-- <= 0) {
                ++spareThreads;
                break;
            }
            helpers.emplace_back(help);
        }
        run(i);
    }
    // Destroying a jthread joins it. Only after that are the errors complete, and `next` and
    // `errors` no longer in use by helpers.
    helpers.clear();
    for (const auto& error : errors)
        if (error) std::rethrow_exception(error);
}

}  // namespace reef
