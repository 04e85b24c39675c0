/*
 * Spreads indexed calls over one pool of threads, which is started on first use and joined at
 * exit. ForEach publishes a batch under `mutex` and raises `generation` to wake the helpers; they
 * and the caller then take indexes from `next` in Drain until none is left. The caller waits for
 * the last call to return and rethrows the first failure.
 */
#include "engine/base/workers.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <sched.h>

namespace reef::Workers {
namespace {

// What is spread mostly runs while the rasteriser's own threads wait for the frame's first draw call, so the pool may
// take the cores that they use: a window full of new words draws its glyphs on all of them.
constexpr unsigned kMostHelpers = 7;

class Pool {
public:
    static Pool& Instance() {
        static Pool pool;
        return pool;
    }

    size_t Count() const { return helpers.size() + 1; }

    void ForEach(size_t count, const std::function<void(size_t)>& work) {
        if (count == 0) return;
        if (count == 1 || helpers.empty()) {
            // Without helpers or with a single item no lock is taken, and an exception goes
            // straight to the caller.
            for (size_t i = 0; i < count; ++i) work(i);
            return;
        }
        // One batch at a time: a caller on another thread waits its turn.
        const std::lock_guard batchTurn(batchLock);
        {
            const std::lock_guard lock(mutex);
            job = {&work, count};
            next = 0;
            unfinished = count;
            failure = nullptr;
            // A changed number tells a helper that this batch is new to it, so a spurious wake-up
            // does not count as work.
            ++generation;
        }
        wake.notify_all();
        Drain();
        std::unique_lock lock(mutex);
        // `job.work` points at the caller's function, so returning while a helper still runs it
        // would leave that helper with a dangling pointer.
        done.wait(lock, [&] { return unfinished == 0 && busy == 0; });
        // A helper that wakes only now finds no work in Drain and goes back to waiting.
        job = {};
        if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
    }

private:
    struct Job {
        const std::function<void(size_t)>* work = nullptr;
        size_t count = 0;
    };

    Pool() {
        // UsableCores is at least 1, so the subtraction cannot wrap. Four cores give three
        // helpers, and one core gives none.
        const unsigned wanted = std::min(kMostHelpers, UsableCores() - 1);
        for (unsigned i = 0; i < wanted; ++i) helpers.emplace_back([this] { Serve(); });
    }

    ~Pool() {
        {
            // Set under the lock, so that a helper about to sleep cannot miss the change.
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& helper : helpers) helper.join();
    }

    /// Takes items of the current batch until none is left.
    void Drain() {
        for (;;) {
            size_t item;
            const std::function<void(size_t)>* work;
            {
                const std::lock_guard lock(mutex);
                if (!job.work || next >= job.count) return;
                item = next++;
                work = job.work;
                ++busy;
            }
            std::exception_ptr thrown;
            try {
                (*work)(item);
            } catch (...) {
                // An exception that left a helper's thread function would end the process, so it
                // is kept for the caller.
                thrown = std::current_exception();
            }
            const std::lock_guard lock(mutex);
            --busy;
            --unfinished;
            if (thrown && !failure) failure = thrown;
            if (thrown) {
                // Items not yet handed out are written off. If one of 10 throws when `next` is 4,
                // 6 are dropped, and calls already running still count themselves down. A second
                // exception finds `next` at the end and drops 0.
                unfinished -= job.count - next;
                next = job.count;
            }
            if (unfinished == 0 && busy == 0) done.notify_all();
        }
    }

    void Serve() {
        unsigned long seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || generation != seen; });
                if (stopping) return;
                seen = generation;
            }
            Drain();
        }
    }

    // `batchLock` is held for a whole batch and taken before `mutex`, which guards the batch's
    // state and is released while an item runs. An item must not start a batch of several items
    // itself, as it would wait for its own batch to end.
    std::mutex batchLock, mutex;
    std::condition_variable wake, done;
    Job job;
    size_t next = 0, unfinished = 0, busy = 0;
    unsigned long generation = 0;
    bool stopping = false;
    std::exception_ptr failure;
    std::vector<std::thread> helpers;
};

}  // namespace

void ForEach(size_t count, const std::function<void(size_t)>& work) { Pool::Instance().ForEach(count, work); }

size_t Count() { return Pool::Instance().Count(); }

unsigned UsableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    // hardware_concurrency may answer 0 when the number is unknown.
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace reef::Workers
