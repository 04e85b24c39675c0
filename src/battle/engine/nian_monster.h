#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/protocol/big_monster_records.h"
#include "player/records/login.h"

/// The world boss, whose health the server keeps for a whole room, in three stages.
namespace reef::NianMonster {

/// What each stage pays, for display.
using RewardTable = std::map<std::string, std::vector<NianReward>>;

// The values of `bigNianStat`. It is -1 when the server did not say.
inline constexpr int kNoBoss = 0, kReady = 1, kRunning = 2;

inline int bigNianOpen = 0;
inline int bigNianStat = kNoBoss;
inline int bigNianLeftTs = 0;       ///< seconds left of the present phase
inline std::string bigNianVersion;  ///< goes back, as a number, with the request for a reward

inline int64_t bigNianHp = 0;  ///< as last set; hits do not change it
inline int64_t totalHp = 0;
inline std::vector<int64_t> stageHpInfo;

inline std::string nextTime;
inline std::string openTime;  ///< belongs to the hot-update module
inline std::vector<std::string> openDateList;

inline OrderedMap<std::string, MsgBigMonsterRankInfo::RankInfo> bigMonsterRanks;  ///< past rounds
inline std::vector<std::string> ransKeyList;                                      ///< their keys, sorted
inline RewardTable nianRewards;

void InitNianRewards(const RewardTable& rewards);
/// For leaving the battle: forgets the phase, the stages and the rankings.
void Destory();

}  // namespace reef::NianMonster
