#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/shared.h"

namespace reef {

struct MsgChg;
struct MsgGameData;
struct MsgItemList;
template <class T>
class Members;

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

    static void Describe(Members<BagItemInfo>& m);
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
int GetItemsLength();
/// By display position; empty past the end.
Shared<BagItemInfo> GetItemInfoByIndex(int index);
std::vector<Shared<BagItemInfo>> GetItemArrs();
/// Whether the item may not be given away.
bool IsInPresentLimitItems(int itemId);

/// Takes the hall's rules for giving and selling.
void SetGameData(const MsgGameData& data);
/// Rebuilds the whole bag.
void SetBagInfo(const MsgItemList& list);
/// Applies the item counts of an own change.
void ChangeData(const MsgChg& change);
/// Leaves only the six skill items that always have an entry, at count 0.
void SetPermanentItemData();
void RemoveMapItem(int itemId);
void RemoveArrItem(int itemId);

}  // namespace Bag

}  // namespace reef
