#pragma once

#include <string>
#include <vector>

namespace reef::NetCenter {

/// Every routing key that has a typed listener, sorted.
std::vector<std::string> ListenedKeys();
/// Every routing key that some listener hears, typed, as text or as the whole message, sorted.
std::vector<std::string> HeardKeys();

}  // namespace reef::NetCenter
