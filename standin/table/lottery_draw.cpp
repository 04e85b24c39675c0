// The bonus lottery's draw. Five golden fish or bosses since the last draw open it; the pool's size picks the grade
// from ct_lottery, and the odds below pick one of the grade's six prizes. The prize is paid, and the count and the
// pool start again, in the one save that precedes the answer.

#include <array>

#include "standin/table/table.h"

namespace reef::standin {
namespace {

constexpr int kNeedFish = 5;
constexpr std::string_view kFish = "lotteryFishNum", kPool = "lotteryPool";

enum DrawRefusal { kTooFewFish = 1, kNoGrade };

/// The weights of "prize1" to "prize6": the first prizes of a grade are its best and its rarest.
constexpr std::array<int, 6> kPrizeOdds{4, 8, 12, 16, 25, 35};

/// The highest grade whose threshold the pool reaches.
const TsvRow* GradeOf(const Catalogue& catalogue, int64_t pool) {
    const TsvRow* best = nullptr;
    for (const TsvRow& row : catalogue.Rows("ct_lottery")) {
        if (row.Long("threshold_value") <= pool && (!best || row.IntKey() > best->IntKey())) best = &row;
    }
    return best;
}

int DrawPrize(RandomStream& random) {
    int total = 0;
    for (const int weight : kPrizeOdds) total += weight;
    int roll = random.Range(0, total);
    for (size_t i = 0; i < kPrizeOdds.size(); ++i) {
        if ((roll -= kPrizeOdds[i]) < 0) return static_cast<int>(i) + 1;
    }
    return static_cast<int>(kPrizeOdds.size());
}

void Draw(Seat& seat, const Json&) {
    if (seat.IsRobot()) return;
    Player& player = *seat.player;
    const auto refuse = [&](int reason) { seat.Reply("lottery_task", Json::Object({{"reason", reason}})); };
    if (player.notes.Int(kFish) < kNeedFish) return refuse(kTooFewFish);
    const TsvRow* grade = GradeOf(seat.table.backend.catalogue, player.notes.Long(kPool));
    if (!grade) return refuse(kNoGrade);

    const std::string prize = "prize" + std::to_string(DrawPrize(seat.table.backend.random));
    player.Give({{grade->Int(prize), grade->Long(prize + "_number")}});
    player.notes.Set(kFish, 0).Set(kPool, 0);
    seat.Announce(
        "lottery_task",
        Json::Object({{"reason", 0}, {"reward", Json::Object({{"level", grade->IntKey() - 1}, {"prize", prize}})}}));
}

const SeatRequest kDraw{"lottery_task", &Draw};

}  // namespace
}  // namespace reef::standin
