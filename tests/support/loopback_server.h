#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/frame_codec.h"

namespace reef {

/// The server's end of a real loopback connection, worked step by step by the test's own thread. A call that waits
/// throws when the client does not do its part in good time.
class LoopbackServer {
public:
    /// Listens on a free port of "127.0.0.1" or "::1".
    explicit LoopbackServer(const std::string& address = "127.0.0.1");
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port; }

    /// Takes the next connection in place of the last.
    void Accept();
    void SendSeed(uint16_t seed);

    /// The frame of a JSON text or a battle body: compressed and scrambled.
    std::string Frame(std::string_view content) const;
    void Write(std::string_view bytes);

    /// The next body from the client, unscrambled; nothing once the client has closed.
    std::optional<std::string> Read();

    void Close();
    /// Closes with a reset, which the client sees as a socket error.
    void Reset();
    void StopListening();
    /// Leaves every later attempt to connect hanging.
    void Stall();

    FrameCodec codec;

private:
    bool ReadExactly(std::string& bytes);

    int listener = -1, peer = -1, port = 0;
};

}  // namespace reef
