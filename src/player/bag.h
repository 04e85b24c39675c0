#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/shared.h"

namespace reef {

/// All that the player holds of one item.
struct BagItemInfo {
    int64_t id = 0;                ///< server id of the first piece
    int itemId = 0;                ///< client item id
    std::vector<int64_t> idArray;  ///< server ids of every piece merged into this entry
    int count = 0;
    std::string icon;
    std::vector<std::string> actions;  ///< buttons of the bag window
    std::string special;               ///< the server's description, shown instead of the item's own
    int expires = 0;                   ///< Unix seconds; 0 is never
};

/// The player's items as the server last reported them.
namespace Bag {

inline std::vector<Shared<BagItemInfo>> itemArr;    ///< in display order
inline std::map<int, Shared<BagItemInfo>> itemMap;  ///< the same entries by client item id
inline int tradeStatus = 0;                         ///< giving is open when not 0
inline std::vector<int> permanentList;              ///< server kind ids of the items that may not be given
inline std::map<std::string, int> sellLists;        ///< item id in decimal to 0 when it may not be sold

/// Empty when the bag has no such entry.
Shared<BagItemInfo> GetItemInfoById(int itemId);
int GetItemCount(int itemId);

}  // namespace Bag

}  // namespace reef
