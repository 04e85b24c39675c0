#pragma once

#include "standin/data/catalogue.h"
#include "standin/table/table.h"

namespace reef::standin {

/// The kind of the golden pig's fish.
inline constexpr int kGoldenPig = 1580;

/// Sends the golden pig through a table of a pool's room, and returns its fish; 0 while it is about already, or in
/// another room.
int AnnounceGoldenPig(Table& table);

/// What its slot pays on average, as a share of what a catch of its worth would pay: 1 is the table's return.
double GoldenPigSlotReturn(const Catalogue& catalogue);

}  // namespace reef::standin
