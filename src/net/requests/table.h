#pragma once

#include <string_view>
#include <vector>

/// Requests of a seated player, skills aside.
namespace reef::NetSender {

void LeaveGame();

/// The binary frames of a shot (aimed in fractions of the UI size) and of the two kinds of hit.
void FireVerify(int weaponId, float x, float y, int bulletId);
void CatchVerify(int bulletId, int weaponId, int fishId, float dirX, float dirY);
void CatchVerify2(int bulletId, int weaponId, int fishId, float dirX, float dirY);

void SpecialFishDie(int fishId, std::string_view fishType, const std::vector<int>& struckIds);
/// Always speaks for the own seat.
void FreezeBattery(int seatId);
void BulletHitPiton(int pitonId, int weaponId);
void GetSettleBox(int boxId);

void SendInteractive(int smileId, int toSeatId);
void SendChatMsg(std::string_view text);
void SendEmoji(std::string_view emoji);

void LotteryTask();
void StartMiniGame();
void MermaidDraw(std::string_view location, int cardId);
void OpenChest(std::string_view location);
void PhantomChief();

/// For the development tools only.
void TestCrackShot();
void TestCloseCrackShot();
void TestGroup(std::string_view group);
void TestGroup2(std::string_view group);

}  // namespace reef::NetSender
