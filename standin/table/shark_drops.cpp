// While a player's shark hunt runs, its torpedoes come from golden, armed and boss fish, and golden fish and
// bosses now and then bring new-year firecrackers too. The torpedoes' chances are the hunt's, which its get-torpedo
// window lists.

#include "engine/base/settings.h"
#include "standin/hall/shark_hunt.h"
#include "standin/table/catching.h"

namespace reef::standin {
namespace {

constexpr int kTorpedo = 3122, kFirecracker = 3647;

const Setting kTorpedoChance{"standin.torpedo_chance", "",
                             "The chance, 0 to 1, that a golden, armed or boss fish drops a torpedo of the shark hunt; "
                             "empty for the hunt's own"};

const Setting kFirecrackerChance{"standin.firecracker_chance", "",
                                 "The chance, 0 to 1, that a golden or boss fish brings new-year firecrackers; empty "
                                 "for the usual"};

/// In hundredths, as the hunt tells the client.
int OwnChance(FishClass type) {
    switch (type) {
        case FishClass::Golden: return 5;
        case FishClass::Armed: return 10;
        case FishClass::Boss: return 30;
        default: return 0;
    }
}
constexpr double kGoldenFirecrackers = 0.02, kBossFirecrackers = 0.25;
constexpr int kFirecrackers = 5;

double FirecrackerChance(FishClass type) {
    if (type != FishClass::Golden && type != FishClass::Boss) return 0;
    if (!kFirecrackerChance.Text().empty()) return kFirecrackerChance.Real();
    return type == FishClass::Boss ? kBossFirecrackers : kGoldenFirecrackers;
}

void AddDrops(Catch& caught) {
    if (caught.seat.IsRobot() || !SharkHuntRuns(*caught.seat.player)) return;
    RandomStream& random = caught.seat.table.backend.random;
    const FishClass type = caught.fish.kind->type;
    const int own = OwnChance(type);
    if (own == 0) return;
    const double chance = kTorpedoChance.Text().empty() ? own / 100.0 : kTorpedoChance.Real();
    if (random.Real() < chance) caught.reward[kTorpedo] += 1;
    if (random.Real() < FirecrackerChance(type)) caught.reward[kFirecracker] += kFirecrackers;
}

const OnBulletCatch kDrops{&AddDrops};

}  // namespace
}  // namespace reef::standin
