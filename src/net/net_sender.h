#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/json.h"

namespace reef {
template <class T>
class Members;
}

/// Builds requests: {"cmd": ..., "params": {"action": ..., the sender's ids, the request's own keys}}. Nothing waits
/// for an answer, and without a connection a request is dropped. The named requests are in net/requests/.
namespace reef::NetSender {

/// `kNoAction` writes no "action" key; the empty text is written like any other.
using Action = std::optional<std::string_view>;
inline constexpr Action kNoAction;

/// A request's own keys in order: `{{"count", 2}, {"itemId", id}}`.
using Params = std::initializer_list<JsonMember>;

inline constexpr int kOwnSeat = -1;

/// One request under construction. Adding a key that it already holds throws.
class JObjectWrapper {
public:
    JObjectWrapper(std::string_view cmd, Action action);
    static void Describe(Members<JObjectWrapper>& m);

    JObjectWrapper& SetParam(std::string_view key, Json value);
    JObjectWrapper& SetParamInt(std::string_view key, int value) { return SetParam(key, value); }
    JObjectWrapper& SetParam(Params pairs);

    /// For scripts: an array of alternating keys and values. An odd length adds nothing; a key that is no text or a
    /// null value throws.
    JObjectWrapper& SetPairs(const Json& pairs);

    /// The whole request.
    Json ToJson() const;

private:
    std::string cmd;
    Json param = Json::Object();
};

/// Account-level services of the platform's hall.
JObjectWrapper WrapHallMsg(std::string_view cmd, Action action);
/// The game's own requests outside a table.
JObjectWrapper WrapFishMsg(std::string_view cmd, Action action);
/// Adds the room, the table and the seat; any negative seat means the own one.
JObjectWrapper WrapTableMsg(std::string_view cmd, Action action, int seatId = kOwnSeat);
/// Writes the seat as it is given.
JObjectWrapper WrapTableMsgWithSeat(std::string_view cmd, Action action, int seatId);

void Send(const JObjectWrapper& request);

void SendHallMsg(std::string_view cmd, Action action = kNoAction, Params pairs = {});
void SendFishMsg(std::string_view cmd, Action action = kNoAction, Params pairs = {});
void SendTableMsg(std::string_view cmd, Action action = kNoAction, Params pairs = {});

/// For an action that exists in both places: the table message "table_call2" while playing, else the fish message
/// "game".
void SendSeatedMsg(std::string_view action, Params pairs = {});

/// The first request of every connection. NetCenter takes it when it connects and sends it when the seed arrives.
JObjectWrapper BindUser();

}  // namespace reef::NetSender
