#pragma once

#include "standin/table/table.h"

namespace reef::standin {

/// A shot at one of the ice dragon's pitons: "gchg" with "subAct" "shot" and "pitonId".
void ShootPiton(Seat& seat, const Json& params);

}  // namespace reef::standin
