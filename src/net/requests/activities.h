#pragma once

#include <optional>
#include <string_view>

/// Requests of the board games and the games of chance.
namespace reef::NetSender {

void UpdateLotteryTypes();

void MonopolyGetTaskInfo();
/// Without an id it claims every finished task.
void MonopolyGetTaskReward(std::optional<std::string_view> taskId = std::nullopt);

void CorsairUpdateMap();
void CorsairMove();
void CorsairHuntingAttack(int attackType);
void CorsairGetDailyReward();

void SendBallInkoHeatInfo();
void SendBallInkoHeat(int ballPosition);
void SendBallInkoHeatProInfo(bool isReconnect);
void SendBallInkoHeatPro(int ballPosition);
void SendBallInkoHeatProNoFree(std::string_view productId);

void LuckyWheelBuy();
void LuckyWheelAbondon();
void LuckyWheelFinish();
void LuckyStrikeDraw(int lotteryType);
void HuntShark(int hitTimes);

}  // namespace reef::NetSender
