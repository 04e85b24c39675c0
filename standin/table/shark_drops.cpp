// While the shark hunt is open, its torpedoes come from golden, armed and boss fish, and a boss now and then brings
// new-year firecrackers too. The chances are the hunt's, which its get-torpedo window lists.

#include "engine/base/settings.h"
#include "standin/table/catching.h"

namespace reef::standin {
namespace {

constexpr int kTorpedo = 3122, kFirecracker = 3647;

const Setting kTorpedoChance{"standin.torpedo_chance", "",
                             "The chance, 0 to 1, that a golden, armed or boss fish drops a torpedo of the shark hunt; "
                             "empty for the hunt's own"};

/// In hundredths, as the hunt tells the client.
int OwnChance(FishClass type) {
    switch (type) {
        case FishClass::Golden: return 5;
        case FishClass::Armed: return 10;
        case FishClass::Boss: return 30;
        default: return 0;
    }
}
constexpr double kFirecrackerChance = 0.25;  // of a boss
constexpr int kFirecrackers = 5;

void AddDrops(Catch& caught) {
    if (caught.seat.IsRobot()) return;
    RandomStream& random = caught.seat.table.backend.random;
    const FishClass type = caught.fish.kind->type;
    const int own = OwnChance(type);
    if (own == 0) return;
    const double chance = kTorpedoChance.Text().empty() ? own / 100.0 : kTorpedoChance.Real();
    if (random.Real() < chance) caught.reward[kTorpedo] += 1;
    if (type == FishClass::Boss && random.Real() < kFirecrackerChance) caught.reward[kFirecracker] += kFirecrackers;
}

const OnBulletCatch kDrops{&AddDrops};

}  // namespace
}  // namespace reef::standin
