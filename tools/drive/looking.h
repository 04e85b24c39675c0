#pragma once

#include "engine/scene/scene_object.h"

namespace reef::drive {

inline constexpr double kDefaultWait = 10;

/// The active object of that name or at that path; of several, the last in the tree, which is usually the one in front.
ObjectRef FindVisible(std::string_view path);

/// Steps until it is there; throws when it does not come.
ObjectRef Wait(std::string_view path, double seconds = kDefaultWait);
void WaitForScene(std::string_view name, double seconds = kDefaultWait);

}  // namespace reef::drive
