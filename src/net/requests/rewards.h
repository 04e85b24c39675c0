#pragma once

#include <cstdint>

#include "engine/io/json.h"

/// Requests of sign-in, relief, achievements and the other free rewards.
namespace reef::NetSender {

void SignInInfo();
void Sign();
void SendFestivalCheckIn();
void SendFestivalCheckInReward(int checkInId);

void SendLoginBenefit();
void RequestSubsidyLobby();
void RequestSubsidyGame();
void FreeCoinInfo();
void FreeCoinGet(int type);
void DoleUpdate();
void DoleLottery();
/// The reel values of every charge level.
void DoleReels();

/// The "fowfmpqft" in their actions is a token that the server expects letter for letter.
void NewbieRewardLottery();
void NewbieRewardHuanqu();
void NewbieRewardInfo();

void SendGetAchievementInfo(int mainId, int subId, int activeSubId);
void SendGetAchievementReward(int64_t achievementId, int mainId);
void GetKSTaskReward(const Json& rewardList);

}  // namespace reef::NetSender
