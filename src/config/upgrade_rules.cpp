// Whether the player holds what a forge or a cannon upgrade needs.

#include <algorithm>

#include "config/cannons.h"
#include "config/item_id.h"
#include "config/weapons.h"
#include "core/analytics/bi.h"
#include "player/bag.h"
#include "player/me.h"
#include "player/wallet.h"

namespace reef::Config {
namespace {

constexpr int kFirstForgedFrom = 2136;
/// The hint asks for this many whatever the forge record says.
constexpr int kForgeDiamonds = 20;

// The cheap tests come first, so materials are counted only for an open cannon that has more than
// one level.
bool CanUpgrade(const Shared<Cannon>& cannon) {
    return cannon->maxLevel > 1 && cannon->now_open == 1 && CheckMaterial(*cannon);
}

}  // namespace

bool crystalEnough() {
    // The record is looked up by the weapon now held and tested first, since the crystal
    // comparisons below read from it.
    const auto forge = GetForge(Me::weaponId);
    return forge && Me::weaponId >= kFirstForgedFrom && HandlerPlayerProperty::Inst().diamond >= kForgeDiamonds &&
           Bag::GetItemCount(ItemId::CRYSTAL_RED) >= forge->redcrystal &&
           Bag::GetItemCount(ItemId::CRYSTAL_BLUE) >= forge->bluecrystal &&
           Bag::GetItemCount(ItemId::CRYSTAL_YELLOW) >= forge->yellowcrystal &&
           Bag::GetItemCount(ItemId::CRYSTAL_PURPLE) >= forge->purplecrystal;
}

bool CheckMaterial(const Cannon& cannon) {
    const int level = cannon.curLevel;
    // The current level is the index of the needs for leaving it. With maxLevel 3 and two material
    // lists, levels 0 and 1 are checked against the bag, while level 2 gives false because no list
    // covers it.
    if (level < 0 || level >= cannon.maxLevel || level >= std::ssize(cannon.material)) return false;
    const auto& needs = cannon.material[level];
    // A level with an empty list of needs counts as met, since all_of is true for an empty range.
    return std::all_of(needs.begin(), needs.end(), [](const ItemCount& need) {
        return HandlerPlayerProperty::Inst().GetItemCount(need.itemId) >= need.count;
    });
}

void BiCanUP(int eventId, const std::string& key, int value) {
    const auto cannons = GetCannons();
    // One upgradable cannon is enough to report 1; with no cannons at all the result is 0.
    const bool any = std::any_of(cannons.begin(), cannons.end(), CanUpgrade);
    BI::Inst().ReportBi(eventId, {key, value, "proj_state", any ? 1 : 0});
}

}  // namespace reef::Config
