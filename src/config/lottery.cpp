/*
 * Reads the grades of two lotteries that differ in the type of their amounts, through one set of
 * templates. kPrizes ties each prize's name to its columns and members, and serves twice: Describe
 * binds the columns with it, and PrizeField finds a prize's field by name. The public getters pick
 * a table from the shared store and one of the three pointers in Prize. A change to the prizes
 * therefore belongs in LotteryGrade and kPrizes together.
 */
#include "config/lottery.h"

#include "config/store.h"
#include "engine/base/members.h"

namespace reef::Config {
namespace {

/// The three columns of one prize.
template <class Amount>
struct Prize {
    using Grade = LotteryGrade<Amount>;

    // The name is both what callers pass to the getters and the column of the item id.
    std::string_view name, iconColumn, numberColumn;
    // Pointers to members rather than values, so one row of kPrizes serves all grades.
    int Grade::*item;
    std::string Grade::*icon;
    Amount Grade::*number;
};

// G is merely a short name for the grade type; users give Amount and leave G to its default.
template <class Amount, class G = LotteryGrade<Amount>>
constexpr Prize<Amount> kPrizes[] = {
    {"prize1", "prize1_icon", "prize1_number", &G::prize1, &G::prize1_icon, &G::prize1_number},
    {"prize2", "prize2_icon", "prize2_number", &G::prize2, &G::prize2_icon, &G::prize2_number},
    {"prize3", "prize3_icon", "prize3_number", &G::prize3, &G::prize3_icon, &G::prize3_number},
    {"prize4", "prize4_icon", "prize4_number", &G::prize4, &G::prize4_icon, &G::prize4_number},
    {"prize5", "prize5_icon", "prize5_number", &G::prize5, &G::prize5_icon, &G::prize5_number},
    {"prize6", "prize6_icon", "prize6_number", &G::prize6, &G::prize6_icon, &G::prize6_number},
};

// Works in two steps: field picks one of the three pointers in a Prize, and that pointer picks the
// member of the grade. For "prize2" and &Prize<int>::number, prize.*field is &G::prize2_number,
// which Field then reads from the record. F follows from the field: int for an item, text for an
// icon, Amount for a count.
template <class Amount, class F>
F PrizeField(const RecordMap<LotteryGrade<Amount>>& grades, int lotteryId, std::string_view name,
             F LotteryGrade<Amount>::*Prize<Amount>::*field) {
    for (const auto& prize : kPrizes<Amount>) {
        if (prize.name == name) return grades.Field(lotteryId, prize.*field);
    }
    // An unknown name ends here with zero or empty text; Field gives the same for an unknown
    // grade, so callers cannot tell the two apart.
    return F();
}

}  // namespace

template <class Amount>
void LotteryGrade<Amount>::Describe(Columns<LotteryGrade>& c) {
    c.Key("lotteryId", &LotteryGrade::lotteryId);
    c.Column("threshold", &LotteryGrade::threshold, "threshold_value");
    // In the record's order: the six items, then the six icons, then the six counts.
    for (const auto& prize : kPrizes<Amount>) c.Column(prize.name, prize.item);
    // Separate loops keep the groups together; a single one would give prize1, prize1_icon,
    // prize1_number, prize2 and so on.
    for (const auto& prize : kPrizes<Amount>) c.Column(prize.iconColumn, prize.icon);
    for (const auto& prize : kPrizes<Amount>) c.Column(prize.numberColumn, prize.number);
}

// Describe is defined in this source file, so its code for other files comes from these two lines.
// Another Amount type needs a line of its own, or linking fails.
template struct LotteryGrade<int64_t>;
template struct LotteryGrade<int>;

Row<Lottery> GetLottery(int lotteryId) { return inst.lotterys.Find(lotteryId); }

int64_t GetLotteryThreshold(int lotteryId) { return inst.lotterys.Field(lotteryId, &Lottery::threshold); }

int GetLotterPrize(int lotteryId, std::string_view prize) {
    return PrizeField(inst.lotterys, lotteryId, prize, &Prize<int64_t>::item);
}

int64_t GetLotteryPrizeNum(int lotteryId, std::string_view prize) {
    return PrizeField(inst.lotterys, lotteryId, prize, &Prize<int64_t>::number);
}

std::string GetLotteryPrizeIcon(int lotteryId, std::string_view prize) {
    return PrizeField(inst.lotterys, lotteryId, prize, &Prize<int64_t>::icon);
}

Row<LotteryUnion> GetLotteryUnion(int lotteryId) { return inst.lotteryUnions.Find(lotteryId); }

// The union lottery keeps thresholds and counts in int, the other one in int64_t, so moving
// figures from Lottery to LotteryUnion can overflow.
int GetLotteryUnionThreshold(int lotteryId) { return inst.lotteryUnions.Field(lotteryId, &LotteryUnion::threshold); }

int GetLotteryUnionPrize(int lotteryId, std::string_view prize) {
    return PrizeField(inst.lotteryUnions, lotteryId, prize, &Prize<int>::item);
}

int GetLotteryUnionPrizeNum(int lotteryId, std::string_view prize) {
    return PrizeField(inst.lotteryUnions, lotteryId, prize, &Prize<int>::number);
}

std::string GetLotteryUnionPrizeIcon(int lotteryId, std::string_view prize) {
    return PrizeField(inst.lotteryUnions, lotteryId, prize, &Prize<int>::icon);
}

REEF_EXPOSE(Config, s) {
    s.Function("GetLottery", &GetLottery);
    s.Function("GetLotteryThreshold", &GetLotteryThreshold);
    s.Function("GetLotterPrize", &GetLotterPrize);
    s.Function("GetLotteryPrizeNum", &GetLotteryPrizeNum);
    s.Function("GetLotteryPrizeIcon", &GetLotteryPrizeIcon);
    s.Function("GetLotteryUnion", &GetLotteryUnion);
    s.Function("GetLotteryUnionThreshold", &GetLotteryUnionThreshold);
    s.Function("GetLotteryUnionPrize", &GetLotteryUnionPrize);
    s.Function("GetLotteryUnionPrizeNum", &GetLotteryUnionPrizeNum);
    s.Function("GetLotteryUnionPrizeIcon", &GetLotteryUnionPrizeIcon);
}

}  // namespace reef::Config
