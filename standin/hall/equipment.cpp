/*
 * Works out from the bag, the worn fields and the notes which cannon skins and wings a player has,
 * and turns that into the client's messages. The notes hold unlocked skins, reached tiers, the
 * tier now worn and the wings whose skill is off, each written back whole after a change. Wearing
 * a skin goes through the ownership and tier checks first, and the skin messages read the same
 * helpers, so both agree on what is owned. Wings go out under their item id plus
 * `kWireItemOffset`, while skins keep their own id.
 */
#include "standin/hall/equipment.h"

#include <algorithm>

#include "engine/text/date_time.h"
#include "engine/text/strings.h"
#include "standin/hall/profile.h"

namespace reef::standin {
namespace {

constexpr int kFirstSkin = 1, kTwinSkin = 2;
constexpr int kTwinSkinWeapon = 2114;
constexpr int kFirstTier = 1;
constexpr int kEssence = 3115;
/// What each further tier of a skin costs in crystal essence, by the skin's quality; a skin of one tier costs nothing.
constexpr int kTierCostPerQuality = 10;
// Sent for each owned wing as it stands; nothing here counts it down.
constexpr int kWingSeconds = 365 * kSecondsPerDay;

void SendWings(Link& link, const Json&) {
    const Json times = WingTimes(link.backend.catalogue, *link.player);
    // Keyed by the same wire names as `times`, so the offset comes off again before the skill is
    // looked up by item id.
    Json switches = Json::Object();
    for (const auto& [wing, seconds] : times.Members())
        switches.Set(wing, WingSkillOn(*link.player, Strings::ParseInt(wing) - kWireItemOffset) ? 1 : 0);
    const Json udata = Json::Object({{"wingsInfo", times}, {"wing_effect_state", switches}});
    link.Send("game", "update_wing_info", Json::Object({{"code", 0}, {"udata", udata}}));
}

void AddWorn(Link& link, int gameId, Json& gdata) {
    if (gameId == kFishGameId) gdata.Set("gunCrgId", link.player->skin).Set("dressWing", WornWing(*link.player));
}

const Request kWingInfo{"game/update_wing_info", &SendWings};
const OnGameData kWorn{&AddWorn};

}  // namespace

bool IsWing(const Catalogue& catalogue, int item) { return catalogue.Find("ct_wing", item); }

// A skin without a row in ct_paotai is never owned, not even the first or the worn one. The worn
// skin counts as owned even when its item is no longer in the bag.
bool OwnsSkin(const Catalogue& catalogue, const Player& player, int skin) {
    const TsvRow* row = catalogue.Find("ct_paotai", skin);
    return row && (skin == kFirstSkin || skin == player.skin || player.Count(row->Int("item_id")) > 0 ||
                   HasUnlockedSkin(player, skin) || (skin == kTwinSkin && player.weapon >= kTwinSkinWeapon));
}

bool HasUnlockedSkin(const Player& player, int skin) { return player.notes.Get("skins").Has(std::to_string(skin)); }

void UnlockSkin(Player& player, int skin) {
    Json skins = player.notes.Get("skins");
    if (skins.IsNull()) skins = Json::Object();
    player.notes.Set("skins", skins.Set(std::to_string(skin), true));
}

int SkinTier(const Player& player, int skin) {
    const Json tier = player.notes.Get("skin_tiers").Get(std::to_string(skin));
    return tier.IsNull() ? kFirstTier : tier.AsInt();
}

// `tier` is stored unchecked and must be at least 1: `WornTier` uses it as the upper bound of a
// clamp that starts at 1.
void SetSkinTier(Player& player, int skin, int tier) {
    Json tiers = player.notes.Get("skin_tiers");
    if (tiers.IsNull()) tiers = Json::Object();
    player.notes.Set("skin_tiers", tiers.Set(std::to_string(skin), tier));
}

std::vector<int> TierCosts(const Catalogue& catalogue, int skin) {
    std::vector<int> costs;
    const TsvRow* row = catalogue.Find("ct_cannon", skin);
    if (!row) return costs;
    // Stops short of the skin's level, as the last tier leads nowhere. Quality 3 and level 4 give
    // 30, 60, 90.
    for (int tier = kFirstTier; tier < row->Int("level"); ++tier)
        costs.push_back(kTierCostPerQuality * row->Int("quality") * tier);
    return costs;
}

int TierItem() { return kEssence; }

// The note holds one tier for whichever skin is on, not one per skin, hence the clamp: a noted 4
// on a skin that has reached 2 gives 2.
int WornTier(const Player& player) {
    const Json tier = player.notes.Get("worn_tier");
    return std::clamp(tier.IsNull() ? kFirstTier : tier.AsInt(), kFirstTier, SkinTier(player, player.skin));
}

bool Wear(const Catalogue& catalogue, Player& player, int skin, std::optional<int> tier) {
    const int reached = SkinTier(player, skin), worn = tier.value_or(reached);
    if (!OwnsSkin(catalogue, player, skin) || worn < kFirstTier || worn > reached) return false;
    player.skin = skin;
    player.notes.Set("worn_tier", worn);
    return true;
}

Json WornSkin(const Player& player) { return Json::Object({{std::to_string(player.skin), WornTier(player)}}); }

bool WingSkillOn(const Player& player, int wing) {
    const Json off = player.notes.Get("wing_skills_off");
    return !off.Has(std::to_string(wing));
}

// The note lists just the wings switched off, and a wing's presence there is what counts, not its
// value. Switching on must therefore drop the entry, which is done by copying all the others: with
// 3901 and 3904 off, switching 3901 on leaves 3904.
void SetWingSkill(Player& player, int wing, bool on) {
    Json off = player.notes.Get("wing_skills_off");
    if (off.IsNull()) off = Json::Object();
    Json kept = Json::Object();
    for (const auto& [id, value] : off.Members()) {
        if (id != std::to_string(wing)) kept.Set(id, value);
    }
    if (!on) kept.Set(std::to_string(wing), true);
    player.notes.Set("wing_skills_off", kept);
}

bool WingAtWork(const Player& player, int wing) { return player.Count(wing) > 0 && WingSkillOn(player, wing); }

// Zero stays zero, since adding the offset would turn "none" into an item's name.
int WornWing(const Player& player) { return player.wing == 0 ? 0 : player.wing + kWireItemOffset; }

Json WingTimes(const Catalogue& catalogue, const Player& player) {
    Json times = Json::Object();
    for (const int wing : catalogue.Ids("ct_wing")) {
        if (player.Count(wing) > 0) times.Set(std::to_string(wing + kWireItemOffset), kWingSeconds);
    }
    return times;
}

void SendSkins(Link& link) {
    const Catalogue& catalogue = link.backend.catalogue;
    // Parallel lists: the same index in each means the same skin, so a skin is skipped before the
    // first push or goes into all three.
    Json skins, levels, prices;
    for (const int skin : catalogue.Ids("ct_paotai")) {
        if (!OwnsSkin(catalogue, *link.player, skin)) continue;
        skins.Push(skin);
        levels.Push(SkinTier(*link.player, skin));
        Json costs = Json::Array();
        for (const int cost : TierCosts(catalogue, skin)) costs.Push(cost);
        // A skin of one tier still pushes an empty object to hold its place. The others list every
        // tier's price, those already reached included.
        prices.Push(costs.Size() == 0 ? Json::Object()
                                      : Json::Object({{std::to_string(kEssence + kWireItemOffset), costs}}));
    }
    const Json owned = Json::Object({{"new_batterys", skins},
                                     {"upgraded_levels", levels},
                                     {"consumes", prices},
                                     {"cur_battery", WornSkin(*link.player)}});
    link.Send("game", "get_new_battery_upgrade_info", Json::Object({{"ret", owned}}));
}

}  // namespace reef::standin
