#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace reef {

/// Sorts `items` by the 64-bit `key` member, keeping the order of equal keys, a byte of the key at a time; `spare` is
/// its scratch and keeps its size for the next call. Bytes that every key shares cost no pass.
template <class T, uint64_t T::*key>
void StableSortByKey(std::vector<T>& items, std::vector<T>& spare) {
    constexpr int kBytes = 8, kValues = 256;
    std::array<std::array<uint32_t, kValues>, kBytes> counts{};
    for (const T& item : items)
        for (int byte = 0; byte < kBytes; ++byte) ++counts[byte][(item.*key >> (8 * byte)) & 0xff];

    spare.resize(items.size());
    for (int byte = 0; byte < kBytes; ++byte) {
        std::array<uint32_t, kValues>& starts = counts[byte];
        if (items.empty() || starts[(items.front().*key >> (8 * byte)) & 0xff] == items.size()) continue;
        uint32_t next = 0;
        for (uint32_t& start : starts) next += std::exchange(start, next);
        for (const T& item : items) spare[starts[(item.*key >> (8 * byte)) & 0xff]++] = item;
        items.swap(spare);
    }
}

}  // namespace reef
