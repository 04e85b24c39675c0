#pragma once

#include <string_view>

namespace reef::standin {

/// Whether a peer's numeric address is 127.0.0.1 or ::1, where the clients of the server's own machine come from. The
/// rest of the loopback range counts as other machines.
bool IsThisMachine(std::string_view address);

}  // namespace reef::standin
