#include "net/net_socket.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "core/events/event_center.h"
#include "core/events/socket_events.h"
#include "engine/base/log.h"
#include "net/net_coder.h"
#include "net/tcp_stream.h"

namespace reef {
namespace {

/// Whole frames, one after another, that leave in one write.
struct NetBuffer {
    std::span<char> Room() { return std::span(data).subspan(size); }

    std::array<char, NetSocket::kBufferSize> data;
    size_t size = 0;
    int frames = 0;
};

}  // namespace

class NetSocket::Link {
public:
    Link(NetSocket& owner, Callbacks callbacks) : owner(owner), callbacks(std::move(callbacks)) {}

    void Start(std::string server, int port) {
        recvThread = std::thread([this, server = std::move(server), port] {
            if (Connect(server, port)) ReceiveLoop();
        });
    }

    void Send(std::string_view body) {
        const size_t length = FrameCodec::kHeaderSize + body.size();
        if (length > kBufferSize) return Log::Error("refused a request of {} bytes: it does not fit a buffer", length);
        const std::lock_guard lock(sendMutex);
        if (stopped) return;
        NetBuffer& buffer = GetSendBuffer(length);
        buffer.size += codec.Encode(body, buffer.Room());
        ++buffer.frames;
        ++queued;
        sendEvent.notify_one();
    }

    void Stop() {
        End({});
        if (recvThread.joinable()) recvThread.join();  // first: it is the one that starts the send thread
        if (sendThread.joinable()) sendThread.join();
    }

    NetTraffic Traffic() {
        const std::lock_guard reporting(reportMutex);  // so that an ending and its report are seen together
        return {!stopped, queued, sent, received};
    }

private:
    /// Ends the connection. Only the first ending, from whichever thread, makes its report.
    void End(const std::function<void()>& report) {
        const std::lock_guard reporting(reportMutex);
        {
            const std::lock_guard lock(sendMutex);
            if (stopped.exchange(true)) return;
            sendBufferList.clear();
        }
        sendEvent.notify_one();
        stream.Interrupt();
        if (report) report();
        Log::Warning("Stop Stop Stop");
    }

    /// Makes a report unless the connection has ended. False when it has.
    template <class F>
    bool Report(F report) {
        const std::lock_guard reporting(reportMutex);
        if (!stopped) report();
        return !stopped;
    }

    bool Connect(const std::string& server, int port) {
        Log::Info("NetCenter.BeginConnect");
        try {
            stream.Connect(server, port);
        } catch (const std::exception& error) {
            End([&] {
                Log::Warning("ConnectCallback EndConnect exception {}", error.what());
                callbacks.connected(owner, false);
            });
            return false;
        }
        return Report([] { EventCenter::Post(Events::SOCKET_CONNECT_FINISH); });
    }

    void ReceiveLoop() {
        try {
            if (ReceiveSeed()) {
                do ++received;
                while (ReceiveFrame());
            }
            End(callbacks.closed);
        } catch (const std::exception& error) {
            End([&] {
                Log::Warning("{}", error.what());
                callbacks.error();
            });
        }
    }

    std::optional<uint16_t> ReceiveHeader() {
        std::array<char, FrameCodec::kHeaderSize> header;
        if (!stream.Read(header)) return std::nullopt;
        return FrameCodec::DecodeNumber({header.data(), header.size()});
    }

    /// The first header is the seed, even when it is "0000".
    bool ReceiveSeed() {
        const std::optional<uint16_t> seed = ReceiveHeader();
        if (!seed) return false;
        codec.seed = *seed;
        sendThread = std::thread([this] { SendLoop(); });
        return Report([this] { callbacks.connected(owner, true); });
    }

    bool ReceiveFrame() {
        const std::optional<uint16_t> length = ReceiveHeader();
        if (!length) return false;
        if (*length == 0) return Report([] { EventCenter::Post(Events::SOCKET_RECV_HEARTBEAT); });

        const std::span<char> body(recvBuffer.data(), *length);
        if (!stream.Read(body)) return false;
        std::optional<Json> message = NetCoder::Decode(codec, body);
        return Report([&] {
            if (message) callbacks.received(std::move(*message));
        });
    }

    /// The newest buffer when `length` bytes fit in it, else an empty one behind it. Needs the send lock.
    NetBuffer& GetSendBuffer(size_t length) {
        if (!sendBufferList.empty() && sendBufferList.back().Room().size() >= length) return sendBufferList.back();
        if (idleBufferList.empty()) {
            Log::Info("NetBuffer create new");
            return sendBufferList.emplace_back();
        }
        sendBufferList.splice(sendBufferList.end(), idleBufferList, idleBufferList.begin());
        return sendBufferList.back();
    }

    void SendLoop() {
        try {
            for (std::list<NetBuffer> batch; TakeBatch(batch);) {
                for (NetBuffer& buffer : batch) {
                    stream.Write({buffer.data.data(), std::exchange(buffer.size, 0)});
                    sent += std::exchange(buffer.frames, 0);
                }
            }
        } catch (const SocketError& error) {
            End([&] {
                Log::Warning("Close socket by SendOnce Exception {} errorCode={}", error.what(), error.code);
                callbacks.error();
            });
        }
    }

    /// Gives back the buffers just sent and waits for all that are filled next. False once the connection has ended.
    /// Every waiting buffer leaves on one wake: sending only the oldest would strand the rest of a burst until the next
    /// request, which may be a heartbeat five seconds later.
    bool TakeBatch(std::list<NetBuffer>& batch) {
        std::unique_lock lock(sendMutex);
        idleBufferList.splice(idleBufferList.end(), batch);
        sendEvent.wait(lock, [this] { return stopped || !sendBufferList.empty(); });
        batch.swap(sendBufferList);
        return !stopped;
    }

    NetSocket& owner;
    const Callbacks callbacks;
    TcpStream stream;
    FrameCodec codec;  // its seed is set before anyone may send
    std::array<char, FrameCodec::kMaxBodySize> recvBuffer;

    std::mutex reportMutex;  // held through every callback; taken before the send lock
    std::mutex sendMutex;    // guards both lists; never held through a write
    std::condition_variable sendEvent;
    std::list<NetBuffer> sendBufferList, idleBufferList;

    std::atomic<bool> stopped = false;
    std::atomic<int64_t> queued = 0, sent = 0, received = 0;
    std::thread recvThread, sendThread;
};

NetSocket::NetSocket(std::string server, int port, Callbacks callbacks)
    : link(std::make_unique<Link>(*this, std::move(callbacks))) {
    link->Start(std::move(server), port);
}

NetSocket::~NetSocket() { Stop(); }

void NetSocket::Send(std::string_view body) { link->Send(body); }
void NetSocket::Stop() { link->Stop(); }
NetTraffic NetSocket::Traffic() const { return link->Traffic(); }

}  // namespace reef
