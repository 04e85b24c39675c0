#pragma once

#include <tsl/ordered_map.h>

namespace reef {

/// A map that iterates in insertion order.
template <class Key, class T>
using OrderedMap = tsl::ordered_map<Key, T>;

}  // namespace reef
