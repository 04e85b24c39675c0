#include "player/bag.h"

namespace reef::Bag {

Shared<BagItemInfo> GetItemInfoById(int itemId) {
    const auto found = itemMap.find(itemId);
    return found == itemMap.end() ? nullptr : found->second;
}

int GetItemCount(int itemId) {
    const auto entry = GetItemInfoById(itemId);
    return entry ? entry->count : 0;
}

}  // namespace reef::Bag
