#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/row.h"

namespace reef::Config {

/// A grade of the bonus lottery with its six prizes (item ids).
template <class Amount>
struct LotteryGrade {
    int lotteryId = 0;
    Amount threshold = 0;  ///< points needed for the grade
    int prize1 = 0, prize2 = 0, prize3 = 0;
    int prize4 = 0, prize5 = 0, prize6 = 0;
    std::string prize1_icon, prize2_icon, prize3_icon;
    std::string prize4_icon, prize5_icon, prize6_icon;
    Amount prize1_number = 0, prize2_number = 0, prize3_number = 0;
    Amount prize4_number = 0, prize5_number = 0, prize6_number = 0;

    static void Describe(Columns<LotteryGrade>& c);
};

using Lottery = LotteryGrade<int64_t>;   ///< ct_lottery
using LotteryUnion = LotteryGrade<int>;  ///< ct_lottery_union

// A prize is named "prize1" to "prize6". An unknown name or grade gives 0 or the empty text.
Row<Lottery> GetLottery(int lotteryId);
int64_t GetLotteryThreshold(int lotteryId);
int GetLotterPrize(int lotteryId, std::string_view prize);
int64_t GetLotteryPrizeNum(int lotteryId, std::string_view prize);
std::string GetLotteryPrizeIcon(int lotteryId, std::string_view prize);

Row<LotteryUnion> GetLotteryUnion(int lotteryId);
int GetLotteryUnionThreshold(int lotteryId);
int GetLotteryUnionPrize(int lotteryId, std::string_view prize);
int GetLotteryUnionPrizeNum(int lotteryId, std::string_view prize);
std::string GetLotteryUnionPrizeIcon(int lotteryId, std::string_view prize);

}  // namespace reef::Config
