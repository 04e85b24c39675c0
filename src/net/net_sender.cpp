/*
 * Builds requests and hands them to NetCenter as JSON. The Wrap functions start a builder with the
 * sender's ids, read from the globals at the time of the call; the Send functions append the
 * caller's pairs and pass the result on through Send. Hall and fish requests differ in the game id
 * alone, and a table request is a fish request with three more ids.
 */
#include "net/net_sender.h"

#include "battle/protocol/game.h"
#include "core/global.h"
#include "engine/base/error.h"
#include "net/net_center.h"
#include "player/me.h"

namespace reef::NetSender {
namespace {

// These three ids are in place before a caller adds anything, so a caller's pair named "userId",
// "gameId" or "clientId" throws.
JObjectWrapper Wrap(std::string_view cmd, Action action, int gameId) {
    JObjectWrapper request(cmd, action);
    request.SetParam({{"userId", Me::userId}, {"gameId", gameId}, {"clientId", Global::clientId}});
    return request;
}

}  // namespace

JObjectWrapper::JObjectWrapper(std::string_view cmd, Action action) : cmd(cmd) {
    if (action) SetParam("action", *action);
}

JObjectWrapper& JObjectWrapper::SetParam(std::string_view key, Json value) {
    if (param.Has(key)) Fail("the request \"{}\" already has the key \"{}\"", cmd, key);
    param.Set(key, std::move(value));
    return *this;
}

JObjectWrapper& JObjectWrapper::SetParam(Params pairs) {
    for (const auto& [key, value] : pairs) SetParam(key, value);
    return *this;
}

JObjectWrapper& JObjectWrapper::SetPairs(const Json& pairs) {
    // Checked before the loop, so that `At(i + 1)` stays in range and no half of the list is
    // added.
    if (pairs.Size() % 2 != 0) return *this;
    for (size_t i = 0; i < pairs.Size(); i += 2) {
        const Json key = pairs.At(i), value = pairs.At(i + 1);
        // The message counts pairs, not elements: a bad element 4 or 5 is reported as pair 2.
        // Pairs 0 and 1 are already in the request by then.
        if (!key.IsString() || value.IsNull())
            Fail("pair {} of the request \"{}\" needs a text and a value", i / 2, cmd);
        SetParam(key.AsString(), value);
    }
    return *this;
}

Json JObjectWrapper::ToJson() const { return Json::Object({{"cmd", cmd}, {"params", param}}); }

JObjectWrapper WrapHallMsg(std::string_view cmd, Action action) { return Wrap(cmd, action, Global::gameId); }
JObjectWrapper WrapFishMsg(std::string_view cmd, Action action) { return Wrap(cmd, action, Global::fishGameId); }

JObjectWrapper WrapTableMsg(std::string_view cmd, Action action, int seatId) {
    // Seat 0 is passed on as it is; only a negative seat is replaced.
    return WrapTableMsgWithSeat(cmd, action, seatId < 0 ? Game::seatId : seatId);
}

JObjectWrapper WrapTableMsgWithSeat(std::string_view cmd, Action action, int seatId) {
    return WrapFishMsg(cmd, action)
        .SetParam({{"roomId", Game::roomId}, {"tableId", Game::tableId}, {"seatId", seatId}});
}

void Send(const JObjectWrapper& request) { NetCenter::Send(request.ToJson()); }

void SendHallMsg(std::string_view cmd, Action action, Params pairs) { Send(WrapHallMsg(cmd, action).SetParam(pairs)); }
void SendFishMsg(std::string_view cmd, Action action, Params pairs) { Send(WrapFishMsg(cmd, action).SetParam(pairs)); }

void SendTableMsg(std::string_view cmd, Action action, Params pairs) {
    Send(WrapTableMsg(cmd, action).SetParam(pairs));
}

void SendSeatedMsg(std::string_view action, Params pairs) {
    // The table branch also writes "roomId", "tableId" and "seatId", so a pair with one of these
    // names throws while playing but not otherwise.
    Game::playing ? SendTableMsg("table_call2", action, pairs) : SendFishMsg("game", action, pairs);
}

JObjectWrapper BindUser() {
    return WrapHallMsg("bind_user", kNoAction)
        .SetParam({{"authorCode", Global::authorCode}, {"device_id", Global::originalDeviceId}});
}

}  // namespace reef::NetSender
