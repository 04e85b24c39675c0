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

/// Counts `show` as holding the middle while it lives, for what looks whether the middle is free; a show whose timing
/// is fixed keeps it so without waiting, and wins that come meanwhile are not made to wait for it either.
void Keep(ObjectRef show);

/// Whether a win, or a show that keeps the middle, is up there now or a win waits for it. Small notices wait while it
/// is, so as to hide nothing that it shows.
bool Busy();

}  // namespace CentreStage
}  // namespace reef
