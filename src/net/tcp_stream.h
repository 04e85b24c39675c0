#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/base/error.h"

namespace reef {

/// A failure that the operating system reported.
class SocketError : public Error {
public:
    explicit SocketError(int code);
    SocketError(int code, const std::string& text) : Error(text), code(code) {}

    int code;
};

/// One TCP connection whose every blocking call can be broken off from another thread. One thread may read while
/// another writes. Failures are thrown as SocketError, and so is the end of a call by `Interrupt`.
class TcpStream {
public:
    TcpStream();
    ~TcpStream();
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;

    /// Tries each IPv6 and IPv4 address of `host` in turn.
    void Connect(const std::string& host, int port);

    /// Fills all of `bytes`. False when the peer closed the connection first.
    bool Read(std::span<char> bytes);

    void Write(std::span<const char> bytes);

    /// Shuts the connection down; waiting and future calls fail. Callable from any thread.
    void Interrupt();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace reef
