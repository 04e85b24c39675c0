/*
 * Keeps the free ids in a queue: Alloc takes the front one and Free appends.
 */
#include "core/components/id_allocator.h"

#include <algorithm>
#include <cstdint>

namespace reef {

int IDAllocator::Alloc() {
    if (freeIds.empty()) return 0;
    const int id = freeIds.front();
    freeIds.erase(freeIds.begin());
    return id;
}

void IDAllocator::Free(int id) {
    if (std::find(freeIds.begin(), freeIds.end(), id) == freeIds.end()) freeIds.push_back(id);
}

void IDAllocator::Reset() {
    freeIds.clear();
    // Counted in 64 bits, as an int could not step past a max of INT_MAX.
    for (int64_t id = min; id <= max; ++id) freeIds.push_back(static_cast<int>(id));
}

}  // namespace reef
