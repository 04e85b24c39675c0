// The pool that golden fish and bosses fill. The client shows it; there is no draw to empty it.

#include "standin/table/catching.h"

namespace reef::standin {
namespace {

constexpr int kShares = 9;
// The keys of the player's notes are those of the wire.
constexpr std::string_view kFish = "lotteryFishNum", kPool = "lotteryPool";

void Feed(Catch& caught) {
    const FishClass type = caught.fish.kind->type;
    if (type != FishClass::Golden && type != FishClass::Boss) return;
    Json& notes = caught.seat.player->notes;
    const auto gold = caught.reward.find(kGold);
    notes.Set(kFish, notes.Int(kFish) + 1);
    if (gold != caught.reward.end()) notes.Set(kPool, notes.Long(kPool) + gold->second / kShares);
}

void DescribePool(Seat& seat, Json& snapshot) {
    const Json& notes = seat.player->notes;
    snapshot.Set(kFish, notes.Int(kFish)).Set(kPool, notes.Long(kPool));
}

const OnBulletCatch kFeed{&Feed};
const OnSnapshot kBonusPool{&DescribePool};

}  // namespace
}  // namespace reef::standin
