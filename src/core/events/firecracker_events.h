#pragma once

#include <string_view>

namespace reef::Events {

/// [count]: firecrackers caught for the own seat have landed, and their notice is open to hear how many.
inline constexpr std::string_view EVT_FIRECRACKER_LANDED = "evt_firecracker_landed";

}  // namespace reef::Events
