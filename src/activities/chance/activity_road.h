#pragma once

#include <string>

#include "engine/base/callback.h"

namespace reef {
class Component;
}

/// The road from a button to a tab of the activity centre, whose pictures are a download of their own.
namespace reef::ActivityRoad {

/// Brings the centre's pictures up to date and then opens it on the tab of that title; a failed download does not.
/// Nothing follows once `owner` is gone.
void Open(const Component& owner, std::string title);
/// For a caller that goes away at once, such as a notice that closes as it is answered.
void Open(std::string title);

}  // namespace reef::ActivityRoad
