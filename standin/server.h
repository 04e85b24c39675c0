#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace reef::standin {

class Backend;

/// Who pays for the products sold for money. No money moves in any case.
enum class Payments {
    /// Nobody: the store refuses their orders. For a server that others share, unless its operator says otherwise.
    Refused,
    /// The desktop's payment sheet confirms them. Only for the game's own server, which serves the player at its
    /// screen.
    Sheet,
    /// The server grants them as they are ordered, for a shared server whose players agree that purchases are free.
    Free,
};

struct ServerOptions {
    std::string dataDir;  ///< where the database is kept
    std::string listen = "127.0.0.1";
    int httpPort = 0, gamePort = 0;  ///< 0 for a free one
    /// The HOST:PORT that clients are sent to; when empty, the host that they asked and the game port.
    std::string gameAddress;
    std::optional<uint64_t> seed;
    /// The game link gets no thread: its owner calls Poll and Tick.
    bool stepped = false;
    /// New accounts start past the guide, with a full purse.
    bool experienced = false;
    /// No SMS is sent; with this the codes are printed on the terminal, for a server that serves its own player.
    bool smsToTerminal = false;
    Payments payments = Payments::Refused;
};

/// The local stand-in for the game server, the HTTP services and the content network. It listens from its construction,
/// which throws when that cannot be done.
class Server {
public:
    explicit Server(const ServerOptions& options);
    ~Server();

    /// The root address, ending in "/".
    const std::string& Url() const;

    /// Lets `use` at the state while no request is being served.
    void With(const std::function<void(Backend&)>& use);

    /// Serves what has arrived on the game link, waiting up to that many real seconds for it. A server that is not
    /// stepped serves it on its own thread, and this only waits so long.
    void Poll(double seconds);
    /// Does what is due by the clock.
    void Tick();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace reef::standin
