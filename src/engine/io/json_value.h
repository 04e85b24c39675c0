#pragma once

#include "engine/base/value.h"
#include "engine/io/json.h"

namespace reef {

/// The JSON form of what a script or an event hands over: scalars, lists, maps with text keys, and Json itself.
/// Anything else throws.
Json ToJson(const Value& value);

}  // namespace reef
