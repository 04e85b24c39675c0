// A player who can no longer pay for the cheapest shot is announced as bankrupt to the table, once the bullets that
// are still on their way have had their chance, and is offered relief.

#include "standin/hall/relief.h"
#include "standin/table/table.h"

namespace reef::standin {
namespace {

constexpr double kBulletsLand = 1.5;  // seconds

struct Bankruptcy {
    double brokeSince = -1;
    bool announced = false;
};

bool IsBroke(const Seat& seat) { return IsBroke(seat.table.backend.catalogue, *seat.player); }

void Watch(Table& table) {
    for (Seat* seat : table.Seats()) {
        if (seat->IsRobot()) continue;
        Bankruptcy& state = seat->State<Bankruptcy>();
        if (!IsBroke(*seat)) {
            state = {};
            continue;
        }
        if (state.announced) continue;
        if (state.brokeSince < 0) state.brokeSince = ServerTime();
        if (ServerTime() - state.brokeSince < kBulletsLand) continue;
        state.announced = true;
        KeepForRelief(*seat->link, seat->player->Count(kGold));
        seat->Announce("bkrpt");
        SendReliefState(*seat->link);
        OnBroke::Run(*seat->link, true);
    }
}

void Claim(Seat& seat, const Json&) {
    if (seat.link) ClaimRelief(*seat.link, IsBroke(seat));
}

const OnTableTick kWatch{&Watch};
const SeatRequest kClaim{"get_benefits", &Claim};

}  // namespace
}  // namespace reef::standin
