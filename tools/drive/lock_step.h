#pragma once

#include "standin/server.h"

namespace reef::drive {

/// Brings a stepped stand-in to the clock's time, after the client's frame. On return it has served all that the client
/// sent, and the client has read all that it said. When nothing is under way this makes no system call.
void KeepInStep(standin::Server& server);

}  // namespace reef::drive
