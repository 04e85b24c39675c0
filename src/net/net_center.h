#pragma once

#include <string>
#include <string_view>

#include "engine/base/value.h"
#include "engine/io/json.h"
#include "net/battle_frames.h"
#include "net/net_traffic.h"

namespace reef {

struct MsgBase;

/// One message on its way to the typed listeners. It turns into whatever a listener asks for; asking for another
/// class than the key's throws.
struct RoutedReply {
    template <std::derived_from<MsgBase> T>
    operator const T&() const {
        return record.As<T>();
    }
    template <std::derived_from<MsgBase> T>
    operator std::shared_ptr<const T>() const {
        return record.As<std::shared_ptr<const T>>();
    }
    operator const Value&() const { return record; }
    operator const Json&() const { return message; }

    Value record;  // the message itself when its key has no record
    Json message;
};

/// Scripts get the record.
template <>
struct Convert<RoutedReply> : ConvertsAs<Type::Kind::Any> {
    static Value To(const RoutedReply& reply) { return reply.record; }
    static RoutedReply From(const Value& record) { return {record}; }
};

namespace Utils {

/// A message's routing key: its "cmd", then "_" and the "action" of its "result" when that has one.
std::string GetCmdAction(const Json& message);

}  // namespace Utils

/// The one connection to the game server, and the routing of what arrives on it. Main thread only, but for OnRecv.
namespace NetCenter {

/// Takes the key's record as `const MsgX&`, the whole message as `const Json&`, or nothing. One that keeps the record
/// without a copy takes `std::shared_ptr<const MsgX>` or `const Value&`.
using Listener = Callback<void(const RoutedReply&)>;
using TextListener = Callback<void(const std::string& key, const std::string& json)>;
using RawListener = Callback<void(const Json&)>;

/// A listener is held once for a key: listening again moves it last. It stays across connections.
void Listen(std::string_view key, Listener listener);
void Ignore(std::string_view key, const Listener& listener);

template <class Owner, class F>
void Listen(std::string_view key, Owner* owner, F method) {
    Listen(key, Listener(owner, std::move(method)));
}
template <class Owner, class F>
void Ignore(std::string_view key, Owner* owner, F method) {
    Ignore(key, Listener(owner, method));
}

/// The text listeners run after the typed ones and the hot-update module's raw listeners last. Neither kind causes a
/// record to be built.
void ListenCS(std::string_view key, TextListener listener);
void IgnoreCS(std::string_view key, const TextListener& listener);
void ListenHot(std::string_view key, RawListener listener);
void IgnoreHot(std::string_view key, const RawListener& listener);

/// The number of typed listeners of a key.
int ListenerCount(std::string_view key);

/// Starts a new attempt in place of any other. Bus events tell how it goes.
void Connect(const std::string& server, int port);
/// Messages that have arrived are still routed.
void Close();
/// Forgets the messages that are not yet routed.
void Clear();

/// Until the seed has arrived and after the connection has ended, these drop the request and post
/// "socket_not_connected". Send tells whether the request went.
bool Send(const Json& request);
void SendHotMessage(std::string_view json);
void FireVerify(const NetCoder::Shot& shot);
void CatchVerify(const NetCoder::Hit& hit);
void CatchVerify2(const NetCoder::Hit& hit);

/// Queues a message for the next Update. Any thread may call it.
void OnRecv(Json message);

/// Routes every queued message. An error in a record or a listener is logged and ends only that message.
void Update();

/// Where the current connection stands; all zero without one.
NetTraffic Traffic();

}  // namespace NetCenter
}  // namespace reef
