#pragma once

#include <optional>

#include "standin/table/table.h"

namespace reef::standin {

/// A point of the sea in design units, as the paths give them.
struct SeaPoint {
    double x = 0, y = 0;
};

double Distance(SeaPoint a, SeaPoint b);

/// Where a fish of the table is now, on its path and by the sea's clock, dead or alive. Nothing for a fish that is
/// not of the table, or not on its path at this time.
std::optional<SeaPoint> FishPlace(const Table& table, int fishId);

}  // namespace reef::standin
