#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace reef::standin {

/// A lock taken in the order in which it was asked for. The game link's thread gives the backend's lock up between its
/// polls and asks for it again at once; with a plain mutex it would win it back nearly every time, and a web worker
/// serving a login could wait for seconds behind a busy link. In turn, each waits at most for those before it.
class FairLock {
public:
    void lock() {
        std::unique_lock held(guard);
        const uint64_t ticket = next++;
        turn.wait(held, [&] { return serving == ticket; });
    }

    void unlock() {
        {
            const std::lock_guard held(guard);
            ++serving;
        }
        turn.notify_all();
    }

private:
    std::mutex guard;
    std::condition_variable turn;
    uint64_t next = 0, serving = 0;
};

}  // namespace reef::standin
