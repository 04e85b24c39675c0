/*
 * Runs queued work on a few threads and reports its end through an eventfd. Start queues a piece,
 * Serve takes the oldest, runs it outside the lock and marks it done, and its write keeps the
 * eventfd readable until Woken reads it.
 */
#include "standin/link/link_workers.h"

#include <cstring>

#include <sys/eventfd.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "standin/link/link.h"

namespace reef::standin {

LinkWorkers::LinkWorkers(int count) : wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (wake < 0) Fail("the link's workers cannot wake it: {}", std::strerror(errno));
    for (int thread = 0; thread < count; ++thread)
        threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

LinkWorkers::~LinkWorkers() {
    // All are asked to stop before clear joins them one by one. The eventfd closes after that, as
    // a thread may still write to it.
    for (std::jthread& thread : threads) thread.request_stop();
    threads.clear();
    close(wake);
}

void LinkWorkers::Start(std::shared_ptr<AwaitedWork> work) {
    work->handedOver = true;
    {
        const std::lock_guard held(lock);
        waiting.push_back(std::move(work));
    }
    more.notify_one();
}

void LinkWorkers::Woken() {
    // One read takes the whole count and resets it, so several ends can share one wake-up.
    uint64_t ended = 0;
    [[maybe_unused]] const ssize_t read = ::read(wake, &ended, sizeof ended);
}

void LinkWorkers::Serve(const std::stop_token& stop) {
    while (true) {
        std::shared_ptr<AwaitedWork> work;
        {
            std::unique_lock held(lock);
            // False only when a stop is requested and the queue is empty: work already queued is
            // still taken.
            if (!more.wait(held, stop, [&] { return !waiting.empty(); })) return;
            work = std::move(waiting.front());
            waiting.pop_front();
        }
        // Whatever the work throws goes back to its link, whose request it fails; this thread goes on.
        if (!work->abandoned) {
            try {
                work->work();
            } catch (...) {
                work->error = std::current_exception();
            }
        }
        // Set before the write, so that whoever the eventfd wakes finds the work ended.
        work->done = true;
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);
    }
}

}  // namespace reef::standin
