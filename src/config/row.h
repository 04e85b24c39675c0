#pragma once

#include "config/columns.h"
#include "engine/base/shared.h"

namespace reef::Config {

/// What a lookup gives: false when the table has no such row, and an error when it is followed then.
/// It stays valid, with its old values, across a reload.
template <class Record>
using Row = Shared<const Record>;

}  // namespace reef::Config
