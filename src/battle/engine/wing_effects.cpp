/*
 * Lets battle code ask for Wing's speed-up state.
 */
#include "battle/engine/wing_effects.h"

#include "lobby/wings/wing.h"

namespace reef {

bool IsWingSpeedUp() { return Wing::speedUp(); }

}  // namespace reef
