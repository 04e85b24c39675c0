// Wearing a cannon skin at one of its tiers, in the hall or at a table, and raising a skin's tier.

#include "standin/hall/equipment.h"
#include "standin/table/table.h"

namespace reef::standin {
namespace {

constexpr int kRefused = 1;

void WearInHall(Link& link, const Json& params) {
    const int skin = params.Int("batteryId"), tier = params.Int("level");
    Json ret = Json::Object({{"code", kRefused}});
    if (Wear(link.backend.catalogue, *link.player, skin, tier)) {
        ret = Json::Object({{"code", 0}, {"cur_battery", WornSkin(*link.player)}});
    }
    link.Send("game", "chg_new_battery", Json::Object({{"ret", ret}}));
}

/// Everyone at the table sees the seat's new cannon.
void WearAtTable(Seat& seat, const Json& params) {
    const int skin = params.Int("batteryId"), tier = params.Int("level");
    if (!Wear(seat.table.backend.catalogue, *seat.player, skin, tier))
        return seat.Reply("chg_new_battery", Json::Object({{"reason", kRefused}}));
    seat.Announce("chg_new_battery", Json::Object({{"reason", 0}, {"batteryId", skin}, {"level", tier}}));
}

/// One tier at a time, paid in the skin's item. The worn skin is then worn at its new tier.
void RaiseTier(Link& link, const Json& params) {
    Player& player = *link.player;
    const int skin = params.Int("batteryId"), tier = SkinTier(player, skin);
    const std::vector<int> costs = TierCosts(link.backend.catalogue, skin);
    Json ret = Json::Object({{"code", kRefused}});
    const bool raised = OwnsSkin(link.backend.catalogue, player, skin) && tier <= std::ssize(costs) &&
                        player.Pay({{TierItem(), costs[tier - 1]}});
    if (raised) {
        SetSkinTier(player, skin, tier + 1);
        if (player.skin == skin) Wear(link.backend.catalogue, player, skin);
        ret = Json::Object({{"code", 0}, {"batteryId", skin}, {"new_level", tier + 1}});
    }
    link.Send("game", "upgrade_new_battery", Json::Object({{"ret", ret}}));
}

const Request kRequests[] = {{"game/chg_new_battery", &WearInHall}, {"game/upgrade_new_battery", &RaiseTier}};
const SeatRequest kWearAtTable{"chg_new_battery", &WearAtTable};

}  // namespace
}  // namespace reef::standin
