#include "net/net_center.h"

#include <atomic>

#include "core/events/event_center.h"
#include "core/events/socket_events.h"
#include "engine/base/log.h"
#include "net/messages/account.h"
#include "net/net_coder.h"
#include "net/net_sender.h"
#include "net/net_socket.h"

namespace reef::NetCenter {
namespace {

/// One attempt. Each has a `ready` of its own, so an old socket can say nothing about a new one.
class Connection {
public:
    // The binding request is built here, on the main thread, so that the receive thread reads no model.
    Connection(const std::string& server, int port)
        : bindUser(NetSender::BindUser().ToJson().Dump()),
          socket(server, port,
                 {.connected = [this](NetSocket& from, bool success) { OnConnect(from, success); },
                  .received = &OnRecv,
                  .error = [this] { OnError(); },
                  .closed = [this] { OnClose(); }}) {}

    /// False when the connection is not ready.
    bool Send(std::string_view body) {
        if (!ready) return false;
        socket.Send(body);
        return true;
    }

    NetTraffic Traffic() const { return socket.Traffic(); }

private:
    void OnConnect(NetSocket& from, bool success) {
        Log::Warning("NetCenter.OnConnect");
        if (success) from.Send(bindUser);  // before `ready`, so that no request can overtake it
        ready = success;
        EventCenter::Post(success ? Events::SOCKET_CONNECT_SUCCESS : Events::SOCKET_CONNECT_FAILED);
    }

    void OnError() {
        ready = false;
        EventCenter::Post(Events::SOCKET_CONNECT_ERROR);
    }

    void OnClose() {
        ready = false;
        OnRecv(Json::Object({{"cmd", Messages::socket_closed}}));
    }

    const std::string bindUser;
    std::atomic<bool> ready = false;
    NetSocket socket;  // last: its threads use the rest
};

/// Never destroyed at exit, when the bus and the log that its threads report to may be gone. Close it before.
Connection* connection = nullptr;

void Drop() { delete std::exchange(connection, nullptr); }

bool SendBody(std::string_view body) {
    if (connection && connection->Send(body)) return true;
    EventCenter::Post(Events::SOCKET_NOT_CONNECTED);
    return false;
}

}  // namespace

void Connect(const std::string& server, int port) {
    Log::Warning("connect to {}:{}", server, port);
    Drop();
    connection = new Connection(server, port);
}

void Close() {
    if (Traffic().open) Log::Warning("Close socket by Close");
    Drop();
}

bool Send(const Json& request) { return SendBody(request.Dump()); }
void SendHotMessage(std::string_view json) { SendBody(json); }
void FireVerify(const NetCoder::Shot& shot) { SendBody(NetCoder::EncodeFireVerify(shot)); }
void CatchVerify(const NetCoder::Hit& hit) { SendBody(NetCoder::EncodeCatchVerify(hit)); }
void CatchVerify2(const NetCoder::Hit& hit) { SendBody(NetCoder::EncodeCatchVerify2(hit)); }

NetTraffic Traffic() { return connection ? connection->Traffic() : NetTraffic(); }

}  // namespace reef::NetCenter
