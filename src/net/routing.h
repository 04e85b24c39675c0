#pragma once

#include <string>
#include <vector>

namespace reef::NetCenter {

/// Every routing key that has a typed listener, sorted.
std::vector<std::string> ListenedKeys();

}  // namespace reef::NetCenter
