#include "standin/web/web_server.h"

#include <chrono>

#include <arpa/inet.h>
#include <httplib.h>
#include <netdb.h>
#include <poll.h>

#include "engine/base/settings.h"
#include "engine/io/crypto.h"
#include "engine/text/strings.h"
#include "standin/web/route.h"

namespace reef::standin {
namespace {

using SteadyClock = std::chrono::steady_clock;

const Setting kRequestSeconds{"standin.request_seconds", "10",
                              "How long the web server waits for a request to arrive whole"};

constexpr size_t kWorkers = 32;
/// Connections of one address served at once, so that one machine cannot take every worker; a client opens up to a
/// dozen while it fetches its content. The clients on this machine share its address and are not counted.
constexpr int kMostOfAnAddress = 16;
constexpr int kWriteSeconds = 10;  // for each piece of a reply to leave
constexpr size_t kLargestBody = 1 << 20;
constexpr int kServerError = 500;

/// From the address alone: the library's own parameters include those of a form body, which is not signed.
QuerySigning::Params QueryOf(const std::string& target) {
    httplib::Params pairs;
    if (const size_t mark = target.find('?'); mark != target.npos)
        httplib::detail::parse_query_text(target.substr(mark + 1), pairs);
    return {pairs.begin(), pairs.end()};
}

bool TakeSignature(QuerySigning::Params& query, Signed signature) {
    if (signature == Signed::No) return true;
    const auto given = query.extract("code");
    const auto sign = signature == Signed::WithCode ? &QuerySigning::Code : &QuerySigning::Digest;
    return given && Crypto::SecretsEqual(given.mapped(), sign(query));
}

/// The path itself or else the nearest folder above it that has a route; empty when there is none.
std::string RouteOf(std::string path) {
    while (!path.empty() && !Route::Find(path)) {
        path.pop_back();
        path.resize(path.rfind('/') + 1);
    }
    return path;
}

WebReply Answer(WebCall call) {
    const std::string route = RouteOf(call.path);
    const Endpoint* endpoint = Route::Find(route);
    if (!endpoint) return WebReply(kNotFound);
    if (!TakeSignature(call.query, endpoint->signature)) return WebReply(kForbidden);

    std::unique_lock held(call.backend.lock);
    call.held = &held;
    ++call.backend.served[route];
    try {
        WebReply reply = endpoint->serve(call);
        call.backend.accounts.Commit();
        return reply;
    } catch (const Refusal& refusal) {
        return Json::Object({{"result", Json::Object({{"code", 1}, {"info", refusal.info}})}});
    } catch (const std::exception& error) {
        LogCaught("stand-in: " + route, error);
        return WebReply(kServerError);
    }
}

/// The Host header as the client wrote it when it names a host (and a port), else the server's own: it goes into the
/// addresses that replies hand out.
std::string HostOf(const httplib::Request& request, std::string_view own) {
    const std::string given = request.get_header_value("Host");
    constexpr size_t kLongestHost = 255, kPortDigits = 5;
    const size_t colon = given.rfind(':'), bracket = given.rfind(']');
    const bool hasPort = colon != given.npos && (bracket == given.npos || colon > bracket);
    const std::string_view name = std::string_view(given).substr(0, hasPort ? colon : given.npos);
    const std::string_view port = hasPort ? std::string_view(given).substr(colon + 1) : "";
    const auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; };
    const auto ipv6Char = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; };
    const bool bracketed = name.size() > 2 && name.front() == '[' && name.back() == ']';
    const bool nameOk = bracketed ? std::all_of(name.begin() + 1, name.end() - 1, ipv6Char)
                                  : !name.empty() && std::all_of(name.begin(), name.end(), nameChar);
    const bool portOk = !hasPort || (!port.empty() && port.size() <= kPortDigits && Strings::IsDigits(port));
    return nameOk && portOk && given.size() <= kLongestHost ? given : std::string(own);
}

/// In place of the library's default, which lets a second server share the port unnoticed.
void ReuseAddressOnly(int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

bool IsLoopback(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET)
        return ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr) >> 24 == IN_LOOPBACKNET;
    if (address.ss_family != AF_INET6) return false;
    const in6_addr& six = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    return IN6_IS_ADDR_LOOPBACK(&six) || (IN6_IS_ADDR_V4MAPPED(&six) && six.s6_addr[12] == IN_LOOPBACKNET);
}

struct Peer {
    std::string host;
    bool local = false;  ///< on this machine
};

Peer PeerOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
    char host[NI_MAXHOST] = "";
    getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
    return {host, IsLoopback(address)};
}

/// A connection whose request must arrive whole by a deadline, however slowly it trickles in.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int socket, std::string peer, SteadyClock::time_point deadline)
        : sock(socket), peer(std::move(peer)), deadline(deadline) {}

    bool is_readable() const override { return Await(POLLIN, deadline); }
    bool is_writable() const override {
        return Await(POLLOUT, SteadyClock::now() + std::chrono::seconds(kWriteSeconds));
    }

    ssize_t read(char* bytes, size_t size) override { return is_readable() ? recv(sock, bytes, size, 0) : -1; }
    ssize_t write(const char* bytes, size_t size) override {
        return is_writable() ? send(sock, bytes, size, MSG_NOSIGNAL) : -1;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = peer;
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    socket_t socket() const override { return sock; }

private:
    bool Await(short events, SteadyClock::time_point until) const {
        while (true) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - SteadyClock::now());
            if (left.count() <= 0) return false;
            pollfd polled{sock, events, 0};
            const int ready = poll(&polled, 1, static_cast<int>(left.count()));
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
    }

    int sock;
    std::string peer;
    SteadyClock::time_point deadline;
};

/// The library's server, with a deadline for each whole request and a cap on each address.
class GuardedServer final : public httplib::Server {
private:
    bool process_and_close_socket(socket_t socket) override {
        const Peer peer = PeerOf(socket);
        bool served = false;
        if (Admit(peer)) {
            const auto allowed = std::chrono::duration<double>(std::max(0.0, kRequestSeconds.Real()));
            DeadlineStream stream(socket, peer.host,
                                  SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(allowed));
            bool closed = false;
            served = process_request(stream, true, closed, nullptr);
            Leave(peer);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    bool Admit(const Peer& peer) {
        if (peer.local) return true;
        const std::lock_guard held(lock);
        if (serving[peer.host] >= kMostOfAnAddress) return false;
        ++serving[peer.host];
        return true;
    }

    void Leave(const Peer& peer) {
        if (peer.local) return;
        const std::lock_guard held(lock);
        if (--serving[peer.host] == 0) serving.erase(peer.host);
    }

    std::mutex lock;
    std::map<std::string, int> serving;
};

}  // namespace

std::shared_ptr<Player> Caller(const WebCall& call, const std::string& tokenParam) {
    auto player = call.backend.accounts.OfToken(call.Param(tokenParam));
    if (!player || std::to_string(player->id) != call.Param("userId")) throw Refusal{"登录已失效，请重新登录"};
    return player;
}

struct WebServer::Listener {
    GuardedServer server;
    int socket = -1;
    std::jthread thread;
};

WebServer::WebServer(Backend& backend, const std::string& address, int port) : listener(std::make_unique<Listener>()) {
    httplib::Server& server = listener->server;
    const auto handle = [&backend, this](const httplib::Request& request, httplib::Response& response) {
        const std::string ownHost = url.substr(url.find("//") + 2, url.size() - url.find("//") - 3);
        WebReply reply = Answer({backend, Strings::Join(Strings::Tokens(request.path, "/"), "/"),
                                 HostOf(request, ownHost), QueryOf(request.target), request.remote_addr});
        response.status = reply.status;
        response.set_header("Content-Type", reply.type);
        response.body = std::move(reply.body);
    };
    server.Get(".*", handle).Post(".*", handle);
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server.set_keep_alive_max_count(1);  // an idle connection would hold a worker, and the shutdown too
    server.set_payload_max_length(kLargestBody).set_tcp_nodelay(true);
    server.set_socket_options([this](int socket) { ReuseAddressOnly(listener->socket = socket); });

    const int bound = port == 0 ? server.bind_to_any_port(address) : server.bind_to_port(address, port) ? port : -1;
    if (bound < 0) Fail("cannot listen on {} port {}", address, port);
    listen(listener->socket, SOMAXCONN);  // the library's backlog is shorter than one client's downloads
    url = fmt::format("http://{}:{}/", Strings::Contains(address, ":") ? "[" + address + "]" : address, bound);
    listener->thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();  // until then it would miss a stop
}

WebServer::~WebServer() { listener->server.stop(); }

}  // namespace reef::standin
