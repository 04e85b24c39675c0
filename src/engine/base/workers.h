#pragma once

#include <cstddef>
#include <functional>

namespace reef::Workers {

/// Calls `work(i)` for every i below `count`, spread over a few helper threads and the calling one, and returns once
/// all are done. The calls run in no set order, so each may touch only what no other call touches. An exception
/// leaves the rest undone and is thrown again here.
void ForEach(size_t count, const std::function<void(size_t)>& work);

/// The threads that ForEach spreads over, the caller's included.
size_t Count();

/// The cores that this process may run on, which a machine shared by several programs may narrow.
unsigned UsableCores();

}  // namespace reef::Workers
