// The mystical eggs that players start at a table ripen in sight of their table-mates: the others hear of each change
// of a player's eggs, a newcomer of the eggs already there, and the others of a leaver's, that they have gone.

#include "standin/hall/hatching.h"
#include "standin/link/link.h"
#include "standin/table/table.h"

namespace reef::standin {
namespace {

/// "egg_collect" "update_players": the mystical eggs of the players named in "res", by user id. Each list replaces what
/// the client held for that player; "is_enter" marks the newcomer's first news of the table.
Json Players(const Json& eggs, bool isEnter) {
    return Json::Object({{"action", "update_players"}, {"is_enter", isEnter}, {"res", eggs}});
}

void TellOthers(const Seat& seat, Json eggs) {
    Json res = Json::Object();
    res.Set(std::to_string(seat.player->id), std::move(eggs));
    seat.table.Broadcast("egg_collect", Players(res, false).Set("userId", seat.player->id), seat.link);
}

const OnTableEggsChanged kChanged{[](Link& link) {
    if (link.seat) TellOthers(*link.seat, TableEggs(*link.player));
}};

const OnSeated kTellNewcomer{[](Seat& seat) {
    Json res = Json::Object();
    for (const Seat* mate : seat.table.Seats()) {
        // Even an empty list, so that what the client kept of the player from another table goes.
        if (mate != &seat && !mate->IsRobot()) res.Set(std::to_string(mate->player->id), TableEggs(*mate->player));
    }
    if (seat.link && res.Size() > 0) seat.link->Send("egg_collect", Players(res, true));
    // The eggs ripen wherever their owner sits, so the table hears of those that the newcomer brings.
    if (!seat.IsRobot()) {
        if (Json eggs = TableEggs(*seat.player); eggs.Size() > 0) TellOthers(seat, std::move(eggs));
    }
}};

const OnLeaving kGone{[](Seat& seat) {
    if (!seat.IsRobot() && TableEggs(*seat.player).Size() > 0) TellOthers(seat, Json::Array());
}};

}  // namespace
}  // namespace reef::standin
