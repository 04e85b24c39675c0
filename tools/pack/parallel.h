#pragma once

#include <cstddef>
#include <functional>

namespace reef {

/// Calls `work` for 0 to `count` - 1 on several threads. If calls throw, the error of the lowest index is rethrown
/// once all have ended.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace reef
