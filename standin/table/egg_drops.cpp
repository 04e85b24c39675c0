// While hatching is open, a boss drops eggs with the rest of its catch: one to three of a grade drawn by weight, the
// higher grades rarer.

#include "engine/base/settings.h"
#include "engine/text/strings.h"
#include "standin/hall/hatching.h"
#include "standin/table/catching.h"

namespace reef::standin {
namespace {

constexpr int kFirstEgg = 3726;
constexpr int kWeights[] = {40, 25, 15, 10, 6, 3, 1};  // of the grades 1 to 7
constexpr int kMostEggs = 3;
const Setting kScriptedEggs{"standin.egg_drops", "",
                            "What every boss drops of eggs, as \"item:count\" such as \"3729:3\"; empty for chance"};

Goods DrawEggs(RandomStream& random) {
    if (!kScriptedEggs.Text().empty()) {
        const auto parts = Strings::Split(kScriptedEggs.Text(), ':');
        return {{Strings::ParseInt(parts.at(0)), parts.size() > 1 ? Strings::ParseInt(parts[1]) : 1}};
    }
    int total = 0;
    for (const int weight : kWeights) total += weight;
    int roll = random.Range(0, total), grade = 0;
    while (roll >= kWeights[grade]) roll -= kWeights[grade++];
    return {{kFirstEgg + grade, random.Range(1, kMostEggs + 1)}};
}

void AddEggs(Catch& caught) {
    if (caught.fish.kind->type != FishClass::Boss) return;
    const Goods eggs = DrawEggs(caught.seat.table.backend.random);
    for (const auto& [item, count] : eggs) {
        caught.reward[item] += count;
        if (!caught.seat.IsRobot()) CountEggsDropped(*caught.seat.player, count);
    }
}

const OnBulletCatch kDrop{&AddEggs};

}  // namespace
}  // namespace reef::standin
