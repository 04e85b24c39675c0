// Everyone who is online reads of a player's boss catch in the marquee.

#include "standin/table/catching.h"

namespace reef::standin {
namespace {

void SpreadTheNews(const Catch& caught) {
    if (caught.fish.kind->type != FishClass::Boss || caught.seat.IsRobot()) return;
    const Json params = Json::Object({{"name", caught.seat.player->name},
                                      {"fishId", caught.fish.kind->id},
                                      {"gain", Json::Object({{"chip", caught.reward.at(kGold)}})}});
    for (Link& link : caught.seat.table.backend.links) {
        if (link.player) link.Send("led", "killboss", Json::Object({{"scope", "hall"}, {"params", params}}));
    }
}

const OnFishTaken kNews{&SpreadTheNews};

}  // namespace
}  // namespace reef::standin
