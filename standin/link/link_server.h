#pragma once

#include <string>

namespace reef::standin {

class Backend;

/// Accepts the game connections and moves their bytes. One thread at a time uses it; it takes the backend's lock
/// itself.
class LinkServer {
public:
    LinkServer(Backend& backend, const std::string& address, int port);
    ~LinkServer();
    LinkServer(const LinkServer&) = delete;

    /// Serves what has arrived, waiting up to that many real seconds for it.
    void Poll(double seconds);
    void Tick();

private:
    void Accept();
    void Flush();

    Backend& backend;
    int listener = -1;
};

}  // namespace reef::standin
