#pragma once

#include <functional>

#include "standin/table/table.h"

namespace reef::standin {

/// Starts a track within a second after `delay` and tells the table. A boss or a tide comes with its alerts.
const Group& Spawn(Table& table, const FishTrack& track, int delay = 0);

/// One of the tracks whose names begin like that.
const FishTrack& AnyTrack(Backend& backend, std::string_view prefix);

/// Takes the fish out of the sea, with no reward for anyone.
void Scatter(Table& table, const std::vector<int>& fishIds);

/// The great visitors of a table (the world boss, the ice dragon, the small monster, the golden pig and the waves'
/// bosses) come one at a time, with a pause after each for its report to be read. Holds the table for one that comes
/// now and stays at most `seconds`, unless another holds it or waits for it; the hold, or 0.
int HoldStage(Table& table, double seconds);
/// Whether a visitor could come now: none holds the stage and none waits for it.
bool IsStageFree(Table& table);
/// The visitor of that hold has gone; the next may come after the pause.
void ReleaseStage(Table& table, int hold);

/// A great visitor that waits its turn. It stays at most `longest`; `enter` is given the hold when its turn comes and
/// answers whether it came after all: one that did not passes the stage on at once, with no pause.
struct Guest {
    double longest;
    std::function<bool(Table&, int hold)> enter;
};
/// Lets the guest in now if the stage is free, or else puts it at the end of the table's queue: each time the stage
/// frees, after the pause, the first in the queue has it.
void AwaitStage(Table& table, Guest guest);

/// Plans the visits of a great visitor: the first at `first` in the sea's time, the next ones `between` after each.
/// When one is due and `comes` (a visit might not), it waits its turn for the stage, and comes then if it still does,
/// holding the stage for `longest`; `visit` is given the hold, to release it when it has gone.
struct Visits {
    double first, between, longest;
    std::function<bool(Table&)> comes;
    std::function<void(Table&, int hold)> visit;
};
void PlanVisits(Table& table, const Visits& visits);

}  // namespace reef::standin
