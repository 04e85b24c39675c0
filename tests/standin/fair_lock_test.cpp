#include "standin/fair_lock.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace reef::standin {
namespace {

// The link's thread gives the lock up and asks for it again at once: whoever asked meanwhile goes first.
TEST(FairLock, WhoeverAskedFirstIsServedFirst) {
    FairLock lock;
    std::vector<char> order;
    std::atomic<int> asking = 0;
    lock.lock();
    std::jthread other([&] {
        ++asking;
        lock.lock();
        order.push_back('B');
        lock.unlock();
    });
    while (asking == 0) std::this_thread::yield();
    // Long enough for the other thread to be waiting in the lock, which it does not tell.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (int turn = 0; turn < 3; ++turn) {
        lock.unlock();
        lock.lock();
        order.push_back('A');
    }
    lock.unlock();
    other.join();
    EXPECT_EQ(std::string(order.begin(), order.end()), "BAAA");
}

}  // namespace
}  // namespace reef::standin
