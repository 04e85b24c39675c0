#include "standin/link/link_server.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/text/strings.h"
#include "standin/backend.h"
#include "standin/this_machine.h"

namespace reef::standin {
namespace {

/// Links that have their player: a household's devices from one address (the clients on this machine aside), and one
/// role of an account at a time.
constexpr size_t kMostBound = 512, kMostBoundOfAnAddress = 8;
/// Links that have not yet named their player: few, and fewer from one address (the clients on this machine aside),
/// and places of their own, so that sockets that never bind cannot take the places of players. When they are all
/// taken, what goes is the oldest link of the address that has opened the most of late: sockets that come back as
/// soon as they go lose their places before a client that comes once and binds as soon as it is greeted, and no
/// address loses its link for where it stands in an order.
constexpr size_t kMostUnbound = 64, kMostUnboundOfAnAddress = 4;
/// An opening counts less and less, by e each while: so long is an address's past remembered.
constexpr double kOpeningsSeconds = 10;
/// Addresses remembered at most; those whose openings have faded go first.
constexpr size_t kMostRemembered = 4096;
/// The threads that do the slow part of requests, such as hashing passwords.
constexpr int kWorkers = 2;
/// Connections taken from the queue in one poll.
constexpr int kAcceptsPerPoll = 64;
/// Each link's turn: so many frames, then the next link's, so that one flood cannot hold up every table.
constexpr int kFramesPerTurn = 16;
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr int kOn = 1;
constexpr long kNanosPerSecond = 1'000'000'000;

int Listen(const std::string& address, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int status = getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found))
        Fail("cannot listen on {}: {}", address, gai_strerror(status));
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, &freeaddrinfo);

    const int listener = socket(found->ai_family, SOCK_STREAM | kSocketFlags, 0);
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
    if (bind(listener, found->ai_addr, found->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
        const std::string reason = std::strerror(errno);
        close(listener);
        Fail("cannot listen on {} port {}: {}", address, port, reason);
    }
    return listener;
}

int PortOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    char port[NI_MAXSERV] = "";
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    getnameinfo(reinterpret_cast<sockaddr*>(&address), size, nullptr, 0, port, sizeof port, NI_NUMERICSERV);
    return Strings::ParseInt(port);
}

}  // namespace

LinkServer::LinkServer(Backend& backend, const std::string& address, int port)
    : backend(backend), listener(Listen(address, port)), workers(kWorkers) {
    if (backend.gamePort == 0) backend.gamePort = PortOf(listener);
}

LinkServer::~LinkServer() {
    close(listener);
    const std::lock_guard held(backend.lock);
    Guard("stand-in", [&] {
        for (Link& link : backend.links) link.Close();
        Flush();
    });
}

void LinkServer::Poll(double seconds) {
    std::unique_lock held(backend.lock);
    std::vector<pollfd> sockets;
    bool due = false;  // frames that await their turn, or work that is done
    for (const Link& link : backend.links) {
        // A socket that is not read is not polled for reading, or the poll would not wait.
        const short events = (link.Reads() ? POLLIN : 0) | (link.outgoing.empty() ? 0 : POLLOUT);
        sockets.push_back({link.socket, events, 0});
        due = due || link.IsDue();
    }
    sockets.push_back({workers.WakeSocket(), POLLIN, 0});
    sockets.push_back({listener, POLLIN, 0});

    held.unlock();  // only this thread adds and removes links
    const auto nanos = due ? 0 : static_cast<long>(seconds * kNanosPerSecond);
    const timespec limit{nanos / kNanosPerSecond, nanos % kNanosPerSecond};
    ppoll(sockets.data(), sockets.size(), &limit, nullptr);
    held.lock();

    auto polled = sockets.begin();
    for (Link& link : backend.links) Turn(link, polled++->revents);
    if (polled++->revents) workers.Woken();
    if (polled->revents) {
        for (int accepted = 0; accepted < kAcceptsPerPoll && Accept(); ++accepted) {
        }
    }
    Flush();
}

/// Whatever a link's bytes or its state make throw stops at that link, which closes, so that the others go on.
template <class Step>
void AtItsBoundary(Link& link, Step&& step) {
    try {
        step();
        return;
    } catch (const std::exception& error) {
        Log::Warning("stand-in: closed the link from {}: {}", link.address, error.what());
    } catch (...) {
        Log::Warning("stand-in: closed the link from {} after an error of no known kind", link.address);
    }
    Guard("stand-in", [&] { link.Close(); });
}

void LinkServer::Turn(Link& link, short events) {
    AtItsBoundary(link, [&] {
        link.Finish();
        if (events & POLLIN) {
            link.Receive();
        } else if (events & (POLLERR | POLLHUP)) {
            link.Close();  // of a socket that is not read: it is gone
        }
        link.Serve(kFramesPerTurn);
        if (link.awaited && !link.awaited->handedOver) workers.Start(link.awaited);
    });
}

bool LinkServer::Accept() {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    const int socket = accept4(listener, reinterpret_cast<sockaddr*>(&peer), &size, kSocketFlags);
    if (socket < 0) return false;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
    char host[NI_MAXHOST] = "";
    getnameinfo(reinterpret_cast<sockaddr*>(&peer), size, host, sizeof host, nullptr, 0, NI_NUMERICHOST);

    const double now = Clock::SteadySeconds();
    Opened(host, now, true);
    std::map<std::string_view, size_t> unbound;
    size_t waiting = 0;
    Link* leaving = nullptr;  // of those waiting, the oldest of the address that has opened the most of late
    double most = -1;
    for (Link& link : backend.links) {  // in the order that they came in
        if (!link.open || link.player) continue;
        ++unbound[link.address];
        ++waiting;
        if (const double opened = Opened(link.address, now, false); opened > most) {
            most = opened;
            leaving = &link;
        }
    }
    Link& link = backend.links.emplace_back(backend, socket, host, backend.random.Range(1, UINT16_MAX));
    if (unbound[host] >= kMostUnboundOfAnAddress && !IsThisMachine(host)) {
        link.Close();
    } else if (waiting >= kMostUnbound) {
        leaving->Close();
    }
    return true;
}

double LinkServer::Opened(const std::string& address, double now, bool opening) {
    if (opening && openings.size() >= kMostRemembered && !openings.contains(address)) {
        std::erase_if(openings, [&](const auto& entry) {
            return entry.second.count * std::exp((entry.second.at - now) / kOpeningsSeconds) < 1;
        });
        if (openings.size() >= kMostRemembered) openings.erase(openings.begin());
    }
    Openings& of = openings[address];
    of.count = of.count * std::exp((of.at - now) / kOpeningsSeconds) + (opening ? 1 : 0);
    of.at = now;
    return of.count;
}

bool LinkServer::MakeRoom(Link& link, const Json& params) {
    Backend& backend = link.backend;
    const auto player = backend.accounts.OfToken(params.String("authorCode"));
    if (!player || player->id != params.Long("userId")) return true;  // the login refuses it
    std::vector<Link*> replaced;  // the account's: a second bind of a role, or of another role, takes their place
    size_t bound = 0, boundHere = 0;
    for (Link& other : backend.links) {
        if (!other.open || !other.player) continue;
        if (other.player->accountId == player->accountId) {
            replaced.push_back(&other);
        } else {
            ++bound;
            boundHere += other.address == link.address;
        }
    }
    if (bound >= kMostBound) {
        link.LogOut("服务器已满，请稍后再试");
    } else if (boundHere >= kMostBoundOfAnAddress && !IsThisMachine(link.address)) {
        link.LogOut("您所在的网络登录的玩家过多，请稍后再试");
    } else {
        for (Link* other : replaced) other->LogOut("您的账号已在其他设备登录");
    }
    return link.open;
}

void LinkServer::Tick() {
    const std::lock_guard held(backend.lock);
    for (Link& link : backend.links) {
        if (backend.faults.maintenance) link.Close();
        AtItsBoundary(link, [&] { link.KeepAlive(); });
    }
    Guard("stand-in", [&] { OnTick::Run(backend); });
    for (Link& link : backend.links) {
        if (link.open && link.player) AtItsBoundary(link, [&] { OnAnnounce::Run(link); });
    }
    Flush();
}

void LinkServer::Flush() {
    const auto hasNews = [](const Link& link) { return !link.open || !link.outgoing.empty(); };
    if (std::none_of(backend.links.begin(), backend.links.end(), hasNews)) return;

    // A client must never hear of a balance that a kill could take back.
    const bool saved = Guard("stand-in: saving", [&] { backend.accounts.Commit(); });
    for (Link& link : backend.links) saved ? link.Write() : link.Close();
    backend.links.remove_if([](const Link& link) { return !link.open; });
}

}  // namespace reef::standin
