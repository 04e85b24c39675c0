// VIP experience and levels. A level set by hand counts as reached with the least experience that it takes.

#include "standin/hall/vip.h"

#include <algorithm>

namespace reef::standin {
namespace {

constexpr int kExpPerYuan = 10;
constexpr int kTopLevel = 9;
constexpr char kNotes[] = "vip_exp";

// The configured amounts are in yuan, so an entry of 30 means 300 experience. Levels past the top
// one read the top one's entry.
int64_t Threshold(const Catalogue& catalogue, int level) {
    if (level <= 0) return 0;
    return catalogue.PublicConfig().Long(fmt::format("vipRecharge{}", std::min(level, kTopLevel))) * kExpPerYuan;
}

// The floor is worked out at each read and leaves the notes untouched; AddPayment is what stores
// it.
int64_t Experience(const Catalogue& catalogue, const Player& player) {
    return std::max(player.notes.Long(kNotes), Threshold(catalogue, player.vip));
}

}  // namespace

Json Vip::Info(const Catalogue& catalogue, const Player& player) {
    const int level = player.vip;
    const int64_t current = Threshold(catalogue, level);
    // At the top level both bounds are equal, so a division by their difference would be by zero.
    return Json::Object({{"level", level},
                         {"name", fmt::format("VIP{}", level)},
                         {"exp", Experience(catalogue, player)},
                         {"expCurrent", current},
                         {"expNext", level >= kTopLevel ? current : Threshold(catalogue, level + 1)}});
}

void Vip::AddPayment(const Catalogue& catalogue, Player& player, int yuan) {
    // With 120 noted and a level that takes 300, paying 5 yuan makes 350, not 170. One payment can
    // raise several levels.
    const int64_t exp = Experience(catalogue, player) + int64_t{yuan} * kExpPerYuan;
    player.notes.Set(kNotes, exp);
    while (player.vip < kTopLevel && Threshold(catalogue, player.vip + 1) <= exp) ++player.vip;
}

}  // namespace reef::standin
