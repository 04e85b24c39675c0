// A payment that raises a seated player's VIP level is told to their table, whose cards of the players show it.

#include "standin/hall/store.h"
#include "standin/table/table.h"

namespace reef::standin {
namespace {

/// The level that the table last heard of for the seat.
struct HeardVip {
    int level = 0;
};

void NoteLevel(Seat& seat) { seat.State<HeardVip>().level = seat.player->vip; }

void AnnounceRise(Link& link, const Product& /*product*/) {
    for (Table& table : link.backend.State<Tables>()) {
        for (Seat* seat : table.Seats()) {
            if (seat->link != &link || seat->State<HeardVip>().level == seat->player->vip) continue;
            NoteLevel(*seat);
            seat->Announce("game_vip_level_up", Json::Object({{"vipLevel", seat->player->vip}}));
        }
    }
}

const OnSeated kSeated{&NoteLevel};
const OnFulfilled kFulfilled{&AnnounceRise};

}  // namespace
}  // namespace reef::standin
