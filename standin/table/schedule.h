#pragma once

#include "standin/table/table.h"

namespace reef::standin {

/// Starts a track within a second after `delay` and tells the table. A boss or a tide comes with its alerts.
const Group& Spawn(Table& table, const FishTrack& track, int delay = 0);

/// One of the tracks whose names begin like that.
const FishTrack& AnyTrack(Backend& backend, std::string_view prefix);

/// Takes the fish out of the sea, with no reward for anyone.
void Scatter(Table& table, const std::vector<int>& fishIds);

}  // namespace reef::standin
