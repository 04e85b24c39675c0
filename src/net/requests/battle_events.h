#pragma once

#include <string_view>

/// Requests of the events that collect from caught fish: pearls, eggs and season cards.
namespace reef::NetSender {

void FinishPearlTask(std::string_view cmd, std::string_view action, std::string_view taskId);
void FinishPearlBkrpFreeGift(std::string_view cmd, std::string_view action, std::string_view productId);

void GetHatchStaticInfo();
void GetHatchTotalInfo();
void GetHatchUnclockPosition();
void GetStartHatch(int position, int itemId, bool mystical = false);
/// `accelerate` is 1 to pay for an unripe egg, else 0.
void GetHatchRewards(int position, int accelerate);
void GetHatchRewardsGame(int position);
void GetDelHatchPosition(int position);
void GetHatchEggSynthesize(int itemId1, int itemId2);
void GetHatchTaskRewards(int taskId);

void SendWarcraftInfo(bool popUp);
void SendWarcraftFreeLottery();
void SendWarcraftExtendCardTime(int cardId);
void SendWarcraftCardUpgrade(int cardId);
void SendWarcraftRankList();
void SendWarcraftGetReward(int cardId);

}  // namespace reef::NetSender
