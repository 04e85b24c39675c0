#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace reef::standin {

struct AwaitedWork;

/// A few threads for the slow work of the links' requests (see `Link::Await`), so that the link's thread goes on
/// serving every table meanwhile. A link awaits one piece at a time, so what waits here is bounded by the links.
class LinkWorkers {
public:
    explicit LinkWorkers(int threads);
    ~LinkWorkers();
    LinkWorkers(const LinkWorkers&) = delete;

    void Start(std::shared_ptr<AwaitedWork> work);
    /// Readable from the end of a piece of work until `Woken`: the link's thread polls it.
    int WakeSocket() const { return wake; }
    void Woken();

private:
    void Serve(const std::stop_token& stop);

    std::mutex lock;
    std::condition_variable_any more;
    std::deque<std::shared_ptr<AwaitedWork>> waiting;
    const int wake;
    std::vector<std::jthread> threads;  // last: they stop first
};

}  // namespace reef::standin
