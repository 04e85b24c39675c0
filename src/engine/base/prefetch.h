#pragma once

namespace reef {

/// Asks for the first cache lines of an object ahead of their use. Any address will do, a stale or null one too.
inline void Prefetch(const void* object, int lines = 1) {
    constexpr unsigned long kLineBytes = 64;
    for (int line = 0; line < lines; ++line) {
        __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<unsigned long>(object) + line * kLineBytes));
    }
}

}  // namespace reef
