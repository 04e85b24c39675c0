/*
 * Takes the bonus fish count and the pool from server messages, and turns a pool into a grade and
 * a grade into its threshold or config row. Both messages overwrite the same two namespace
 * variables, which scripts reach under either exposed name.
 */
#include "activities/chance/lottery.h"

#include <algorithm>

#include "battle/protocol/table_records.h"
#include "engine/base/expose.h"
#include "player/records/game_data.h"

namespace reef::Lottery {

void SetLotteryData(const MsgGameData& game) {
    if (!game.IsFishGame()) return;
    lotteryFishNum = game.gdata.lotteryFishNum;
    lotteryPool = game.gdata.lotteryPool;
}

void UpdateDataFromTableInfo(const MsgTableInfo& snapshot) {
    lotteryFishNum = snapshot.lotteryFishNum;
    lotteryPool = snapshot.lotteryPool;
}

int GetCurLotteryGrade(int64_t pool) {
    constexpr int64_t kGradeTwoOnwards[] = {100'000, 1'000'000, 2'000'000, 4'000'000, 12'000'000, 25'000'000};
    // The limits are inclusive and a pool passes them in turn, so the number passed plus one is
    // the grade: 1,500,000 passes two and gives 3. Anything under 100,000 gives 1, and 25,000,000
    // or more gives 7.
    return 1 + static_cast<int>(std::ranges::count_if(kGradeTwoOnwards, [&](int64_t need) { return pool >= need; }));
}

/// The union's lottery has no grade of its own for the second step.
int GetCurUnionLotteryGrade(int64_t pool) { return std::max(GetCurLotteryGrade(pool) - 1, 1); }

int64_t GetCurGradeThreshold(int grade) {
    // A grade above the top is held at kTopGrade, so callers may ask for "reached + 1" even at the
    // top.
    return grade < 1 ? 0 : Config::GetLotteryThreshold(std::min(grade, kTopGrade));
}

Config::Row<Config::Lottery> GetConfigByGrade(int grade) { return Config::GetLottery(grade); }

Config::Row<Config::LotteryUnion> GetUnionConfigInfoByGrade(int grade) {
    // Outside 1 to kTopUnionGrade the row is null.
    return grade >= 1 && grade <= kTopUnionGrade ? Config::GetLotteryUnion(grade) : nullptr;
}

namespace {

void ExposeState(Statics& s) { REEF_VARIABLES(lotteryFishNum, lotteryPool, lotteryType); }

}  // namespace

REEF_EXPOSE(Lottery, s) {
    ExposeState(s);
    REEF_VARIABLES(lotteryNeedFish);
    REEF_FUNCTIONS(GetCurGradeThreshold, GetCurLotteryGrade);
}

// The model's one instance, as scripts reach it: its state is the namespace's own.
REEF_EXPOSE(Lottery.inst, s) { ExposeState(s); }

}  // namespace reef::Lottery
