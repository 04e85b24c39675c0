#pragma once

#include <string>

#include "engine/base/ordered_map.h"
#include "engine/text/strings.h"
#include "net/read_value.h"

// Readers for numbers that may come as text. Unlike the ordinary conversion they refuse fractions and flags.
namespace reef {

using NamedCounts = OrderedMap<std::string, int>;

inline int ReadDecimal(const Json& value) { return Strings::ParseInt(value.AsString()); }
inline int64_t ReadLongDecimal(const Json& value) { return Strings::ParseLong(value.AsString()); }
inline NamedCounts ReadNamedCounts(const Json& object) { return MapOf<NamedCounts, ReadDecimal>(object); }

}  // namespace reef
