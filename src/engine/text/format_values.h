#pragma once

#include "engine/base/value.h"

namespace reef {

/// `Format` for scripts, whose arguments come as one list, or one by one.
std::string FormatValues(std::string_view pattern, std::span<const Value> values);

}  // namespace reef
