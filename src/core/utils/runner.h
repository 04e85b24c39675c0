#pragma once

#include "engine/scene/component.h"

namespace reef::Utils {

/// A component on the kept object "Utils", made on first use: the owner of delayed calls and routines that must outlive
/// every scene.
Component& Inst();

}  // namespace reef::Utils
