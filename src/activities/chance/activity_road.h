#pragma once

#include <string>

#include "engine/base/callback.h"

namespace reef {
class Component;
}

/// The road from a button to a tab of the activity centre, whose pictures are a download of their own.
namespace reef::ActivityRoad {

/// Brings the centre's pictures up to date and then opens it on the tab of that title, and calls `then`; a failed
/// download does neither. Nothing follows once `owner` is gone.
void Open(const Component& owner, std::string title, Callback<void()> then = {});

}  // namespace reef::ActivityRoad
