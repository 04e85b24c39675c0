/*
 * Puts one backend behind a game link and a web server, and drives the link. A thread of its own
 * alternates Poll and Tick, unless the server is stepped, when the owner's calls do so.
 */
#include "standin/server.h"

#include <chrono>
#include <thread>

#include "standin/backend.h"
#include "standin/link/link_server.h"
#include "standin/web/web_server.h"

namespace reef::standin {
namespace {

// The longest wait of one Poll, and so roughly the pause between ticks, and the delay of a stop,
// on an idle link.
constexpr double kTickSeconds = 0.05;

}  // namespace

// Member order matters: both servers refer to the backend, so it is built before them and
// destroyed after them.
struct Server::Parts {
    explicit Parts(const ServerOptions& options)
        : backend(options),
          links(backend, options.listen, options.gamePort),
          web(backend, options.listen, options.httpPort) {}

    Backend backend;
    LinkServer links;
    WebServer web;
    std::jthread linkThread;  // last: it is the first to stop
};

Server::Server(const ServerOptions& options) : parts(std::make_unique<Parts>(options)) {
    // linkThread then stays unjoinable, which is how Poll knows that it must serve the link
    // itself.
    if (options.stepped) return;
    parts->linkThread = std::jthread([&links = parts->links](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            Guard("stand-in", [&] {
                links.Poll(kTickSeconds);
                links.Tick();
            });
        }
    });
}

Server::~Server() = default;

const std::string& Server::Url() const { return parts->web.Url(); }

void Server::With(const std::function<void(Backend&)>& use) {
    const std::lock_guard held(parts->backend.lock);
    use(parts->backend);
}

void Server::Poll(double seconds) {
    if (!parts->linkThread.joinable()) return parts->links.Poll(seconds);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));  // the link's own thread serves it
}

void Server::Tick() { parts->links.Tick(); }

}  // namespace reef::standin
