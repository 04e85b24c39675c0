#pragma once

#include <cstdint>
#include <string>

#include "config/lottery.h"

namespace reef {
struct MsgGameData;
struct MsgTableInfo;
}  // namespace reef

/// The battle's bonus lottery: bonus fish fill a pool, whose size sets the grade of the draw.
namespace reef::Lottery {

inline constexpr int lotteryNeedFish = 5;
inline constexpr int kTopGrade = 7;
inline constexpr int kTopUnionGrade = 6;

inline int lotteryFishNum = 0;  ///< caught since the last draw
inline int64_t lotteryPool = 0;
/// The activity that the battle's bar stands for: "lottery", "pirate", "monopoly", "peal_present" and others.
inline std::string lotteryType;

void SetLotteryData(const MsgGameData& game);
void UpdateDataFromTableInfo(const MsgTableInfo& snapshot);

/// The grade of a pool, from 1.
int GetCurLotteryGrade(int64_t pool);
int GetCurUnionLotteryGrade(int64_t pool);
/// The pool that a grade needs: 0 below the first, the top grade's above that.
int64_t GetCurGradeThreshold(int grade);
Config::Row<Config::Lottery> GetConfigByGrade(int grade);
Config::Row<Config::LotteryUnion> GetUnionConfigInfoByGrade(int grade);

}  // namespace reef::Lottery
