// What catches bring besides gold: experience, levels, and now and then an item.

#include "standin/hall/wallet.h"
#include "standin/table/catching.h"

namespace reef::standin {
namespace {

constexpr int kDiamondsPerLevel = 10, kSkillsPerLevel = 2;
constexpr int kLock = 3101, kFreeze = 3102;
// The cap is applied before the catch is added, so experience may end above it by one catch's
// worth. That headroom keeps the sum within 32 bits.
constexpr int kMostExp = 2'000'000'000;
constexpr double kWorthPerDrop = 600;
constexpr int kFirstForgedWeapon = 2136;

const Goods kDrops[] = {{{kDiamonds, 5}}, {{kDiamonds, 10}}, {{3101, 1}}, {{3102, 1}}, {{3103, 1}}, {{3104, 1}}};
const Goods kCrystalDrops[] = {{{3111, 5}}, {{3112, 5}}, {{3113, 5}}, {{3114, 5}}};

void GainExperience(const Catch& caught) {
    const Catalogue& catalogue = caught.seat.table.backend.catalogue;
    Player& player = *caught.seat.player;
    if (caught.seat.IsRobot()) return;
    player.exp = std::min(player.exp, kMostExp) + caught.worth;
    // One catch may pass several levels, and each is paid and announced in its own round. The row
    // read is that of the level being left, because the level rises only inside the announcement
    // below, which is also what lets the loop end.
    while (catalogue.PassesLevel(player.level, player.exp)) {
        const int64_t gold = catalogue.Row("ct_user_level", player.level).Long("upgrade_reward");
        const Goods goods{
            {kGold, gold}, {kDiamonds, kDiamondsPerLevel}, {kLock, kSkillsPerLevel}, {kFreeze, kSkillsPerLevel}};
        player.Give(goods);
        Json gain = Json::Object({{"chip", gold}, {"dmd", kDiamondsPerLevel}});
        for (const int skill : {kLock, kFreeze}) gain.Set(WireName(skill), kSkillsPerLevel);
        caught.seat.Announce("lvup", Json::Object({{"uLv", ++player.level}, {"gain", gain}}));
    }
}

// The item joins the catch's reward and is not given to the player here.
void AddDrop(Catch& caught) {
    RandomStream& random = caught.seat.table.backend.random;
    const FishClass type = caught.fish.kind->type;
    // The chance is worth divided by 600: a medium or golden fish worth 150 drops something about
    // one time in four.
    if ((type != FishClass::Medium && type != FishClass::Golden) || random.Real() * kWorthPerDrop >= caught.worth)
        return;
    const auto anyOf = [&](const auto& drops) { return drops[random.Range(0, static_cast<int>(std::size(drops)))]; };
    // From this weapon on, half of the drops are crystals.
    const bool crystals = caught.seat.player->weapon >= kFirstForgedWeapon && random.Range(0, 2) == 0;
    caught.reward.merge(crystals ? anyOf(kCrystalDrops) : anyOf(kDrops));
}

const OnFishTaken kExperience{&GainExperience};
const OnBulletCatch kDrop{&AddDrop};

}  // namespace
}  // namespace reef::standin
