// Wearing a wing, in the hall or at a table, and switching a wing's skill.

#include "standin/hall/equipment.h"
#include "standin/table/table.h"

namespace reef::standin {
namespace {

constexpr int kRefused = 1;

/// 0 takes the wing off; any other id must be a wing that the player owns.
bool MayWear(const Catalogue& catalogue, const Player& player, int wireId) {
    const int wing = ItemOfWireId(wireId);
    return wireId == 0 || (IsWing(catalogue, wing) && player.Count(wing) > 0);
}

Json Dressed(const Player& player) {
    return Json::Object({{"code", 0}, {"userId", player.id}, {"wingID", WornWing(player)}});
}

void WearInHall(Link& link, const Json& params) {
    Player& player = *link.player;
    const int wireId = params.Int("wingID");
    if (!MayWear(link.backend.catalogue, player, wireId))
        return link.Send("game", "dressWing", Json::Object({{"code", kRefused}}));
    player.wing = ItemOfWireId(wireId);
    link.Send("game", "dressWing", Dressed(player));
}

/// Everyone at the table sees the seat's new wing.
void WearAtTable(Seat& seat, const Json& params) {
    Player& player = *seat.player;
    const int wireId = params.Int("wingID");
    if (!MayWear(seat.table.backend.catalogue, player, wireId))
        return seat.Reply("game_dressWing", Json::Object({{"code", kRefused}}));
    player.wing = ItemOfWireId(wireId);
    seat.table.Broadcast("game_dressWing", Dressed(player));
}

/// Only an owned wing's skill switches; the reply says the state that now holds.
void SwitchSkill(Link& link, const Json& params) {
    Player& player = *link.player;
    const int wireId = params.Int("wingId"), state = params.Int("state");
    const int wing = ItemOfWireId(wireId);
    Json ret = Json::Object({{"code", kRefused}});
    if (IsWing(link.backend.catalogue, wing) && player.Count(wing) > 0 && (state == 0 || state == 1)) {
        SetWingSkill(player, wing, state == 1);
        ret = Json::Object({{"code", 0}, {"wingId", wireId}, {"state", state}});
    }
    link.Send("game", "set_wing_state", Json::Object({{"ret", ret}}));
}

const Request kRequests[] = {{"game/dressWing", &WearInHall}, {"game/set_wing_state", &SwitchSkill}};
const SeatRequest kWearAtTable{"dressWing", &WearAtTable};

}  // namespace
}  // namespace reef::standin
