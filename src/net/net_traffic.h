#pragma once

#include <cstdint>

namespace reef {

/// How far one connection has come. Whoever runs the client on a simulated clock compares this with the server's own
/// counts to know when nothing is under way.
struct NetTraffic {
    /// Nothing is waiting to be sent.
    bool Flushed() const { return sent == queued || !open; }

    bool open = false;     // connecting or connected; false once the end has been reported
    int64_t queued = 0;    // frames accepted for sending
    int64_t sent = 0;      // of these, written to the connection
    int64_t received = 0;  // frames read and reported, the seed and heartbeats included
};

}  // namespace reef
