#pragma once

#include <string_view>

/// Requests of the arena. Those that name the arena's room send nothing before its room list has arrived.
namespace reef::NetSender {

void SendMsgMatchList();
void SendCmtbMatchInfo();

void MatchInfo();
void ArenaFishFamous();
void ArenaFishRanking();
void ArenaRewardList();
void GetArenaReward(int startTime, int times, std::string_view instanceId, std::string_view type);
void GetGotoArena(std::string_view type);
/// Enters with the type of the stored arena entry.
void ArenaQuickStart();

}  // namespace reef::NetSender
