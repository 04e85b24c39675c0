#pragma once

#include "standin/table/table.h"

namespace reef::standin {

/// Announces the world boss, which comes a little later. Does nothing while its event runs.
void AnnounceWorldBoss(Table& table);

}  // namespace reef::standin
