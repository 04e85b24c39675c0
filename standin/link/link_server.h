#pragma once

#include <string>
#include <unordered_map>

#include "engine/io/json.h"
#include "standin/link/link_workers.h"

namespace reef::standin {

class Backend;
class Link;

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

    /// Before a link binds with these "bind_user" parameters: logs out the account's other roles, and refuses the
    /// link when there is no room for it, which closes it. Whether it may bind.
    static bool MakeRoom(Link& link, const Json& params);

private:
    /// Takes one connection that waits; false when there is none.
    bool Accept();
    /// One link's turn at the poll: what has arrived and what its workers have done.
    void Turn(Link& link, short events);
    /// How many links the address has opened of late, each counting less as it ages; counts one more when asked.
    double Opened(const std::string& address, double now, bool opening);
    void Flush();

    Backend& backend;
    int listener = -1;
    LinkWorkers workers;
    struct Openings {
        double count = 0, at = 0;
    };
    std::unordered_map<std::string, Openings> openings;
};

}  // namespace reef::standin
