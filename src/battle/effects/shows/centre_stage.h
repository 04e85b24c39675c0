#pragma once

#include "engine/base/callback.h"
#include "engine/scene/scene_object.h"

namespace reef {

/// The middle of the screen holds one big win at a time: a win that comes while another shows waits until the ones
/// before it have gone, so that no two count up over each other.
namespace CentreStage {

/// Shows what `show` puts up now when the middle is free, else once it is. `show` returns the win's object, which holds
/// the middle until it is destroyed; a `show` whose owner has gone meanwhile is passed over.
void Take(Callback<ObjectRef()> show);

}  // namespace CentreStage
}  // namespace reef
