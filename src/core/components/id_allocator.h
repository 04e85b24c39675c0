#pragma once

#include <vector>

namespace reef {

/// Hands out the ids of a closed range. A freed id comes round again only after all that were free before it.
class IDAllocator {
public:
    IDAllocator(int min, int max) : min(min), max(max) { Reset(); }

    /// 0 when none is free.
    int Alloc();
    /// Takes an id that was never handed out too.
    void Free(int id);
    void Reset();

private:
    int min, max;
    std::vector<int> freeIds;
};

}  // namespace reef
