/*
 * Plays the server's side of a TCP connection with plain sockets. The listener outlives single
 * connections, while `peer` is the current one and is closed before another takes its place.
 * `SendSeed` must come before `Frame` and `Read`, because it sets the codec that both use. Waits
 * for input go through a poll with a time limit, so a silent client ends in a failure and not in a
 * hang.
 */
#include "tests/support/loopback_server.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/io/compression.h"

namespace reef {
namespace {

constexpr int kPatienceMs = 60'000;

template <class T>
T Checked(T result, std::string_view call) {
    if (result < 0) Fail("{}: {}", call, std::strerror(errno));
    return result;
}

// A connection that the client has closed also counts as input, so the `recv` that follows sees
// the end at once.
void AwaitInput(int socket) {
    pollfd watched{socket, POLLIN, 0};
    if (Checked(poll(&watched, 1, kPatienceMs), "poll") == 0) Fail("the client stayed silent");
}

// Leaves -1 behind, so closing twice does nothing; a second `close` could hit a descriptor that
// has since been given to something else.
void CloseSocket(int& socket) {
    if (socket >= 0) close(std::exchange(socket, -1));
}

}  // namespace

LoopbackServer::LoopbackServer(const std::string& address) {
    union {
        sockaddr any;
        sockaddr_in v4;
        sockaddr_in6 v6{};
    } name;
    const bool v6 = inet_pton(AF_INET6, address.c_str(), &name.v6.sin6_addr) == 1;
    if (!v6) inet_pton(AF_INET, address.c_str(), &name.v4.sin_addr);
    name.any.sa_family = v6 ? AF_INET6 : AF_INET;
    socklen_t size = v6 ? sizeof name.v6 : sizeof name.v4;

    listener = Checked(socket(name.any.sa_family, SOCK_STREAM, 0), "socket");
    Checked(bind(listener, &name.any, size), "bind");
    Checked(listen(listener, SOMAXCONN), "listen");
    // The port was left at zero, which lets the system choose a free one at `bind`; only now can
    // it be read back.
    Checked(getsockname(listener, &name.any, &size), "getsockname");
    port = ntohs(v6 ? name.v6.sin6_port : name.v4.sin_port);
}

LoopbackServer::~LoopbackServer() {
    Close();
    StopListening();
}

void LoopbackServer::Accept() {
    Close();
    AwaitInput(listener);
    peer = Checked(accept(listener, nullptr, nullptr), "accept");
    const int on = 1;
    // Small frames leave at once and are not held back to be joined with later ones.
    setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void LoopbackServer::SendSeed(uint16_t seed) {
    codec.seed = seed;
    Write(FrameCodec::EncodeNumber(seed));
}

std::string LoopbackServer::Frame(std::string_view content) const { return codec.Encode(Deflate(content)); }

// `send` may take only a part, so the rest is offered again. MSG_NOSIGNAL turns a closed
// connection into an error that `Checked` reports, where a signal would end the process.
void LoopbackServer::Write(std::string_view bytes) {
    while (!bytes.empty()) bytes.remove_prefix(Checked(send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL), "send"));
}

bool LoopbackServer::ReadExactly(std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        AwaitInput(peer);
        const ssize_t count = recv(peer, bytes.data() + done, bytes.size() - done, 0);
        // Zero is an orderly close and a negative count an error such as a reset; the caller sees
        // both as the end.
        if (count <= 0) return false;
        done += count;
    }
    return true;
}

std::optional<std::string> LoopbackServer::Read() {
    std::string bytes(FrameCodec::kHeaderSize, '\0');
    if (!ReadExactly(bytes)) return std::nullopt;
    // The same string serves as header and then as body. A length of zero gives an empty body,
    // which is distinct from the nullopt of a closed connection.
    bytes.resize(FrameCodec::DecodeNumber(bytes));
    if (!ReadExactly(bytes)) return std::nullopt;
    codec.XorCodeing(bytes);
    return bytes;
}

void LoopbackServer::Close() { CloseSocket(peer); }

void LoopbackServer::Reset() {
    // Lingering for zero seconds makes `close` send a reset and drop unsent data.
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(peer, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    Close();
}

void LoopbackServer::Stall() {
    // A backlog of 0 holds one connection; fill it with one of our own that is never accepted.
    sockaddr_storage storage;
    auto* name = reinterpret_cast<sockaddr*>(&storage);
    socklen_t size = sizeof storage;
    Checked(listen(listener, 0), "listen");
    Checked(getsockname(listener, name, &size), "getsockname");
    Close();
    peer = Checked(socket(name->sa_family, SOCK_STREAM, 0), "socket");
    Checked(connect(peer, name, size), "connect");
    // The listener becomes readable once our connection is queued, so the one place is taken
    // before this returns.
    AwaitInput(listener);
}

void LoopbackServer::StopListening() { CloseSocket(listener); }

}  // namespace reef
