/*
 * Makes a TCP connection whose waits can be broken off from another thread. Each wait goes through
 * State::Await, which polls the wanted descriptor together with an eventfd that Interrupt raises
 * and nothing lowers. Connect resolves the host, tries its addresses one by one and keeps the
 * first socket that connects. Read and Write use that socket without a check, so they need a
 * Connect that has returned. The socket is non-blocking: recv and send report EAGAIN instead of
 * hanging, and only then does the caller wait.
 */
#include "net/tcp_stream.h"

#include <cerrno>
#include <mutex>
#include <system_error>
#include <thread>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace reef {
namespace {

constexpr int kKernelBufferSize = 32768;
constexpr int kMaxPort = 65535;

/// Owns a file descriptor.
class Descriptor {
public:
    // Reads errno, so the system call that yields the number must be the argument itself. After a
    // throw the destructor does not run, and `close` never sees a negative number.
    explicit Descriptor(int number) : number(number) {
        if (number < 0) throw SocketError(errno);
    }
    ~Descriptor() { close(number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int number;
};

/// A flag that `poll` can wait for. It stays raised.
struct Latch : Descriptor {
    Latch() : Descriptor(eventfd(0, EFD_CLOEXEC)) {}
    // Nobody reads the eventfd's counter back to 0, so even a poll that starts after the Raise
    // returns at once.
    void Raise() const { eventfd_write(number, 1); }
};

/// One name look-up. The resolver cannot be interrupted, so a thread of its own shares this and may outlive the asker.
struct Lookup {
    ~Lookup() {
        if (addresses) freeaddrinfo(addresses);
    }

    void Run(const std::string& host, int port, int flags) {
        const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
        const std::lock_guard lock(mutex);
        status = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses);
    }

    std::mutex mutex;
    Latch done;
    int status = 0;
    addrinfo* addresses = nullptr;
};

void SetOption(int socket, int level, int option, int value) {
    if (setsockopt(socket, level, option, &value, sizeof value) != 0) throw SocketError(errno);
}

bool ShouldRetry(int code) { return code == EAGAIN || code == EINTR; }

}  // namespace

SocketError::SocketError(int code) : SocketError(code, std::system_category().message(code)) {}

struct TcpStream::State {
    // Has no time limit. The latch is checked first, so an interruption wins even when the
    // descriptor is ready as well.
    void Await(int descriptor, short events) const {
        pollfd watched[] = {{interrupted.number, POLLIN, 0}, {descriptor, events, 0}};
        while (poll(watched, std::size(watched), -1) < 0) {
            if (errno != EINTR) throw SocketError(errno);
        }
        if (watched[0].revents) throw SocketError(ECANCELED);
    }

    std::shared_ptr<Lookup> Resolve(const std::string& host, int port) const {
        const auto lookup = std::make_shared<Lookup>();
        // A numeric address needs no name server and is settled on this thread. A host name fails
        // this step quickly, leaves `addresses` null and goes on to the thread.
        lookup->Run(host, port, AI_NUMERICHOST);
        if (lookup->status == 0) return lookup;

        // Everything is captured by value, because after an interruption the thread goes on while
        // the caller's strings may be gone.
        std::thread([lookup, host, port] {
            lookup->Run(host, port, 0);
            lookup->done.Raise();
        }).detach();
        Await(lookup->done.number, POLLIN);
        const std::lock_guard lock(lookup->mutex);
        if (lookup->status != 0) throw SocketError(EHOSTUNREACH, gai_strerror(lookup->status));
        return lookup;
    }

    void ConnectTo(const addrinfo& address) {
        // Owned locally until the end, so each throw below closes the socket.
        auto attempt =
            std::make_unique<Descriptor>(::socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        const int number = attempt->number;
        SetOption(number, SOL_SOCKET, SO_KEEPALIVE, 1);
        SetOption(number, SOL_SOCKET, SO_SNDBUF, kKernelBufferSize);
        SetOption(number, SOL_SOCKET, SO_RCVBUF, kKernelBufferSize);
        SetOption(number, IPPROTO_TCP, TCP_NODELAY, 1);  // a shot must not wait for the last one's acknowledgement
        if (connect(number, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) throw SocketError(errno);
        Await(number, POLLOUT);

        // POLLOUT only says that the attempt is over. SO_ERROR says how: 0 for connected,
        // otherwise a code such as ECONNREFUSED.
        int code = 0;
        socklen_t size = sizeof code;
        if (getsockopt(number, SOL_SOCKET, SO_ERROR, &code, &size) != 0) code = errno;
        if (code != 0) throw SocketError(code);
        const std::lock_guard lock(mutex);
        // An Interrupt that came before this point found no socket to shut down, so the flag must
        // be checked under the lock before the socket is stored.
        if (shut) throw SocketError(ECANCELED);
        socket = std::move(attempt);
    }

    Latch interrupted;
    std::mutex mutex;  // orders the end of a connect against Interrupt
    bool shut = false;
    std::unique_ptr<Descriptor> socket;  // closed only with the stream, so its number is never reused under a caller
};

TcpStream::TcpStream() : state(std::make_unique<State>()) {}
TcpStream::~TcpStream() = default;

void TcpStream::Connect(const std::string& host, int port) {
    if (port < 1 || port > kMaxPort) throw SocketError(EINVAL, fmt::format("{} is not a port", port));
    const auto lookup = state->Resolve(host, port);
    // Needs no end condition: a successful look-up has at least one address, and the last one's
    // error is rethrown. With two addresses, a refusal by the first leads to the second, but
    // ECANCELED stops at once.
    for (const addrinfo* address = lookup->addresses;; address = address->ai_next) {
        try {
            return state->ConnectTo(*address);
        } catch (const SocketError& error) {
            if (error.code == ECANCELED || !address->ai_next) throw;
        }
    }
}

bool TcpStream::Read(std::span<char> bytes) {
    const int socket = state->socket->number;
    while (!bytes.empty()) {
        const ssize_t count = recv(socket, bytes.data(), bytes.size(), 0);
        // Part of `bytes` may be filled by then: if 8 are wanted and the peer closes after 3,
        // those 3 are written and the result is false.
        if (count == 0) return false;
        if (count > 0) {
            bytes = bytes.subspan(count);
        } else if (ShouldRetry(errno)) {
            state->Await(socket, POLLIN);
        } else {
            throw SocketError(errno);
        }
    }
    return true;
}

void TcpStream::Write(std::span<const char> bytes) {
    const int socket = state->socket->number;
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a connection that the peer has closed would raise
        // SIGPIPE, which by default ends the process.
        const ssize_t count = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count >= 0) {
            bytes = bytes.subspan(count);
        } else if (ShouldRetry(errno)) {
            state->Await(socket, POLLOUT);
        } else {
            throw SocketError(errno);
        }
    }
}

void TcpStream::Interrupt() {
    const std::lock_guard lock(state->mutex);
    // The flag stops a Connect that is about to store its socket, the latch wakes the waits, and
    // the shutdown reaches calls that are not waiting.
    state->shut = true;
    state->interrupted.Raise();
    if (state->socket) shutdown(state->socket->number, SHUT_RDWR);
}

}  // namespace reef
