#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "net/net_traffic.h"

namespace reef {

/// One attempt at a connection to the game server, with a thread that receives and a thread that sends.
class NetSocket {
public:
    /// Called on the socket's threads. At most one of `connected(false)`, `error` and `closed` comes, and nothing after
    /// it. None of them may stop or destroy the socket.
    struct Callbacks {
        std::function<void(NetSocket&, bool success)> connected;  // success: the seed arrived
        std::function<void(Json message)> received;
        std::function<void()> error;
        std::function<void()> closed;  // by the server
    };

    /// The size of a send buffer, and so of the longest frame that can be sent.
    static constexpr size_t kBufferSize = 16384;

    /// Starts connecting and returns at once.
    NetSocket(std::string server, int port, Callbacks callbacks);
    ~NetSocket();

    /// Queues one body, text or binary. For any thread, once the seed has arrived. Refuses a body that is too long.
    void Send(std::string_view body);

    /// Drops what is not yet sent and ends both threads. No callback runs once this has returned.
    void Stop();

    NetTraffic Traffic() const;

private:
    class Link;
    std::unique_ptr<Link> link;
};

}  // namespace reef
