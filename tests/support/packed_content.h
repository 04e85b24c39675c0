#pragma once

#include "engine/resources/mount.h"

namespace reef {

/// Makes the game's real content, as the build packed it, available to the test.
inline void MountPackedContent() { MountPackedFolder(); }

}  // namespace reef
