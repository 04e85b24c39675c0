#pragma once

#include "guide/guide_manager.h"

namespace reef::GuideManager {

/// Adds the controller that starts a step's piece when the overlay names the step's events. An id that is none of the
/// guide's adds nothing.
void CreateStepController(ObjectRef host, int stepId, Shared<const GuideInfo> info);

}  // namespace reef::GuideManager
