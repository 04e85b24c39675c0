#pragma once

#include "standin/table/table.h"

namespace reef::standin {

/// What a laser or a nuclear bomb is worth in gold, by its item.
int64_t AimedWeaponWorth(const Catalogue& catalogue, int item);

/// Gives a robot the laser or the small bomb of that skill, and has its host fire it.
void ArmRobot(Seat& robot, int skill);

}  // namespace reef::standin
