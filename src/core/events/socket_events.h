/*
 * Names the bus channels for the stages and failures of the connection. As they carry nothing, a
 * listener can take no parameters, and Trigger can be called with the name alone. Code on a
 * network thread must use Post, as Trigger reads the channels without a lock.
 */
#pragma once

#include <string_view>

/// Bus events of the connection to the game server. None has arguments.
namespace reef::Events {

inline constexpr std::string_view BEGIN_CONNECT_SERVER = "begin_connect_server";
inline constexpr std::string_view LOGIN_FINISH = "login_finish";
inline constexpr std::string_view SOCKET_CONNECT_ERROR = "socket_connect_error";
// Error, failed, not_connected and disconnect are four separate keys; handling one doesn't cover
// the rest.
inline constexpr std::string_view SOCKET_CONNECT_FAILED = "socket_connect_failed";
inline constexpr std::string_view SOCKET_CONNECT_FINISH = "socket_connect_finish";
inline constexpr std::string_view SOCKET_CONNECT_SUCCESS = "socket_connect_success";
inline constexpr std::string_view SOCKET_DISCONNECT = "socket_disconnect";
inline constexpr std::string_view SOCKET_NOT_CONNECTED = "socket_not_connected";
inline constexpr std::string_view SOCKET_READ_FINISH = "socket_read_finish";
inline constexpr std::string_view SOCKET_RECV_HEARTBEAT = "socket_recv_heartbeat";
inline constexpr std::string_view SOCKET_SEND_FINISH = "socket_send_finish";

}  // namespace reef::Events
