#pragma once

#include <string_view>
#include <vector>

/// Requests of skills, special weapons and bosses. `seatId` is the seat that acts, which may be a hosted robot's.
namespace reef::NetSender {

/// `useDiamonds` is 0 or 1.
void UseSkill(int skillId, int useDiamonds);

/// These three send nothing while the player has no seat.
void LockFish(int fishId);
void LaserFire(float x, float y);
void LaserHitFish(int fishId);

void NbombFire(int skillId, float x, float y);
void NbombExplode(int skillId, const std::vector<int>& fishIds, int seatId);

void DrillFire(float x, float y, int drillFishId, int skillId, int seatId);
void DrillHit(int fishId, int drillFishId, int skillId, int seatId);
void DrillExplode(const std::vector<int>& fishIds, float x, float y, int drillFishId, int skillId, int seatId);

void SbombLocs(const std::vector<int>& points, int skillId, int seatId);
void SbombExplode(const std::vector<int>& fishIds, int pointIndex, int skillId, int seatId);
void DrammerFire(const std::vector<int>& fishIds, int skillId, int seatId);
void RuLaiShenZhangFire(const std::vector<int>& fishIds, int seatId);

void BossExplode(int fishId, const std::vector<int>& fishIds, float roundTime, int seatId);
void PloenixExplode(int fishId, const std::vector<int>& fishIds, int seatId);

void RequestHistoryRankingInfo(std::string_view date);
void RequestMonsterIntro();
/// Sends nothing unless the world boss's version is a number.
void RequestMonsterReward(std::string_view rewardType);

}  // namespace reef::NetSender
