/*
 * The two match lists are requested without a room and go straight out. Everything else passes
 * through SendForArenaRoom, which adds the arena's room id or drops the request. ArenaQuickStart
 * reaches it by way of GetGotoArena, so it needs both a stored arena entry and a room list.
 */
#include "net/requests/arena.h"

#include "net/net_sender.h"
#include "net/requests/sources.h"

namespace reef::NetSender {
namespace {

// Text, not a number, because the "type" key carries strings throughout this file.
constexpr std::string_view kDefaultType = "0";

// Looks the room up anew on each call, so nothing goes stale when the list changes. Without a room
// the request is dropped silently, and the caller gets no sign of it.
void SendForArenaRoom(std::string_view cmd, std::string_view action, Params pairs = {}) {
    const std::optional<int> roomId = Sources::ArenaRoomId();
    if (roomId) Send(WrapFishMsg(cmd, action).SetParam("roomId", *roomId).SetParam(pairs));
}

}  // namespace

void SendMsgMatchList() { SendFishMsg("game", "match_list"); }

void SendCmtbMatchInfo() { SendFishMsg("game", "cmtb_match_info"); }

void MatchInfo() { SendForArenaRoom("room", "match_info"); }

void ArenaFishFamous() { SendForArenaRoom("room", "match_famous"); }

void ArenaFishRanking() { SendForArenaRoom("room", "match_info_ystd"); }

void ArenaRewardList() { SendForArenaRoom("game", "match_reward_list", {{"type", kDefaultType}}); }

void GetArenaReward(int startTime, int times, std::string_view instanceId, std::string_view type) {
    SendForArenaRoom("game", "match_reward",
                     {{"type", type}, {"stime", startTime}, {"times", times}, {"instId", instanceId}});
}

void GetGotoArena(std::string_view type) { SendForArenaRoom("game", "match_enter", {{"type", type}}); }

void ArenaQuickStart() {
    // A missing entry and an empty type differ: the first sends nothing, the second enters with
    // "0", and a type "3" enters with "3".
    if (const auto type = Sources::ArenaType()) GetGotoArena(type->empty() ? kDefaultType : *type);
}

}  // namespace reef::NetSender
