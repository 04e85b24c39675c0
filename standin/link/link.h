#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/io/frame_codec.h"
#include "standin/data/player.h"
#include "standin/extension.h"
#include "standin/warning_budget.h"

namespace reef {
class BigEndianReader;
}

namespace reef::standin {

class Backend;
class Link;
struct Seat;

/// The slow part of a request, such as hashing a password, which one of the link's workers does: see `Link::Await`.
struct AwaitedWork {
    std::function<void()> work;       ///< on a worker: it touches nothing shared
    std::function<void(Link&)> then;  ///< on the link's thread, with the lock held
    std::string request;              ///< "cmd/action", for the answer that says that it failed
    std::exception_ptr error;         ///< what the work threw
    std::atomic<bool> done = false;
    std::atomic<bool> abandoned = false;  ///< its link has gone, and the work need not be done
    bool handedOver = false;              ///< to the workers; the link's thread alone reads it
};

inline constexpr int kFishGameId = 28, kHallGameId = 9999;

/// One client's game connection. What is sent waits until the players' changes have been saved.
class Link : public Extensible {
public:
    /// Takes the socket over and greets with the seed.
    Link(Backend& backend, int socket, std::string address, uint16_t seed);
    ~Link();
    Link(const Link&) = delete;

    /// The client routes a message by `cmd` and the "action" of its result: `Send("game", "x", ...)` is "game_x".
    /// A result gets "gameId" and "userId" unless it has them.
    void Send(std::string_view cmd, Json result);
    void Send(std::string_view cmd, std::string_view action, Json result);
    void SendBody(std::string_view body);

    /// For a request's handler: slow work that touches nothing shared, such as hashing a password, is done by a
    /// worker while the link's thread serves the other links; `then` gets its result on the link's thread, with the
    /// lock held, and answers. Until then this link serves none of its later frames, so that its answers keep the
    /// order of its requests. `then` may await again.
    template <class Work, class Then>
    void Await(Work work, Then then) {
        auto result = std::make_shared<std::optional<std::invoke_result_t<Work&>>>();
        AwaitWork([result, work = std::move(work)]() mutable { result->emplace(work()); },
                  [result, then = std::move(then)](Link& link) mutable { then(link, std::move(**result)); });
    }

    /// Tells the client why, and closes.
    void LogOut(std::string_view info);
    /// What has been sent still leaves; nothing more is heard.
    void Close();
    bool IsOpen() const { return open; }

    Backend& backend;
    const std::string address;  ///< the client's
    /// Set by "bind_user". No other request is served before that.
    std::shared_ptr<Player> player;
    Seat* seat = nullptr;
    /// The seed and the heartbeats count as frames.
    int64_t framesSent = 0, framesReceived = 0;

private:
    friend class LinkServer;

    void Queue(std::string_view frame);
    /// Whether the link reads what arrives: not while much is still unserved.
    bool Reads() const;
    void Receive();
    /// Whether the link has work to do at once: a whole frame that may be served, or awaited work that is done.
    bool IsDue() const;
    /// Serves up to that many of the frames that have arrived whole.
    void Serve(int frames);
    void Dispatch(std::string_view body);
    void AwaitWork(std::function<void()> work, std::function<void(Link&)> then);
    /// Hands awaited work that is done to its `then`.
    void Finish();
    /// Answers the request that failed as the client expects.
    void SayFailed(std::string_view request);
    void KeepAlive();
    void Write();
    /// Writes the warning unless this link has had its share of late.
    void Warn(std::string_view what);

    const int socket;
    const FrameCodec codec;
    std::string incoming, outgoing;
    std::string serving;  ///< the request whose handler runs
    std::shared_ptr<AwaitedWork> awaited;
    double lastHeard, lastHeartbeat;
    WarningBudget warnings;
    bool open = true;
};

/// The handler of a request's "params", by "cmd/action", or by "cmd" when there is no action.
using Request = Registry<std::string, std::function<void(Link& link, const Json& params)>>;
/// The handler of a binary battle frame's fields, by its type.
using BattleFrame = Registry<int, void (*)(Link& link, BigEndianReader& fields)>;

/// What the client hears when the request ("cmd/action") fails: {"code": 1} under its own routing key, or nothing
/// for a request whose answer the client reads no code in.
std::optional<Json> FailureAnswer(std::string_view request);

/// After each request and each tick, for a link that has its player: the time to tell what has changed.
using OnAnnounce = Hook<struct Announce, Link&>;
/// A link that had its player is closing.
using OnDisconnect = Hook<struct Disconnect, Link&>;

}  // namespace reef::standin
