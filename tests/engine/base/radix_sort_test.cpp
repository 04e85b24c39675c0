#include "engine/base/radix_sort.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace reef {
namespace {

struct Item {
    uint64_t key;
    int serial;
    bool operator==(const Item&) const = default;
};

TEST(StableSortByKey, AgreesWithAStableSortWhateverBytesTheKeysShare) {
    std::mt19937_64 random(7);
    // Keys spread over every byte, keys that differ only in one middle byte, few keys with many ties, all equal.
    const std::vector<uint64_t> masks{~0ull, 0xff0000ull, 0x3ull << 62 | 0x3, 0};
    for (const uint64_t mask : masks) {
        for (const int count : {0, 1, 2, 300, 5000}) {
            std::vector<Item> items, spare;
            for (int i = 0; i < count; ++i) items.push_back({(random() & mask) | 0x1234ull << 40, i});
            std::vector<Item> expected = items;
            std::ranges::stable_sort(expected, {}, &Item::key);
            StableSortByKey<Item, &Item::key>(items, spare);
            ASSERT_EQ(items, expected) << std::hex << mask << std::dec << ", " << count << " items";
        }
    }
}

}  // namespace
}  // namespace reef
