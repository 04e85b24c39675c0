/*
 * Keeps the player's bag as shared entries that stand both in itemArr, for the display order, and
 * in itemMap, for lookup by client id. A full list rebuilds both: the fixed skills come first,
 * then the server's pieces, merged by item and sorted. Later changes set counts, add entries or
 * remove them without sorting again. The rules for giving and selling are applied when an entry's
 * buttons are filled in, so new rules do not touch the entries already there.
 */
#include "player/bag.h"

#include <algorithm>

#include "config/item_id.h"
#include "config/items.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "net/requests/cannon.h"
#include "player/me.h"
#include "player/records/change.h"
#include "player/records/game_data.h"
#include "player/records/items.h"

namespace reef::Bag {
namespace {

using Piece = MsgItemList::TabsArr::ItemsArr;

struct IdRange {
    int first, last;
    bool Holds(int id) const { return id >= first && id <= last; }
};

constexpr IdRange kLaserGrades{ItemId::LASER1, ItemId::LASER4};
constexpr IdRange kWings{3901, 3999};
/// All of these show as one entry, under the first id.
constexpr IdRange kMerged{3684, 3699};
/// These stand right behind the fixed entries, the highest id first; then comes kSecondInLine.
constexpr IdRange kFirstInLine{3451, 3480};
constexpr int kSecondInLine = 3812;
/// Items that the bag does not keep. A change may still bring kUnlisted in; the whole list never does.
constexpr int kHidden[] = {3529, 3530, 3531, 3088};
constexpr int kUnlisted = 3089;

constexpr int kVipToGive = 2;

/// The skills that head the bag, even at count 0.
const BagItemInfo kFixedEntries[] = {
    {.itemId = ItemId::LOCK, .icon = "icon_lock", .actions = {"buy"}},
    {.itemId = ItemId::FREEZE, .icon = "icon_frozen", .actions = {"buy"}},
    {.itemId = ItemId::SUMMON, .icon = "icon_summon", .actions = {"buy"}},
    {.itemId = ItemId::FURY, .icon = "icon_fury_none", .actions = {"buy"}},
    {.itemId = ItemId::NBOMB, .icon = "icon_bomb", .actions = {"combo", "buy"}},
    {.itemId = ItemId::SUPER_NBOMB, .icon = "icon_bomb_super", .actions = {"buy"}},
};

bool IsFixed(int itemId) { return std::ranges::count(kFixedEntries, itemId, &BagItemInfo::itemId) > 0; }
bool IsHidden(int itemId) { return std::ranges::count(kHidden, itemId) > 0; }

bool MayGive(int itemId) { return tradeStatus != 0 && Me::vipLevel >= kVipToGive && !IsInPresentLimitItems(itemId); }

bool MaySell(int itemId) {
    // A listed item follows the server's word in both directions, even a laser grade. Only an
    // unlisted one falls through to the laser switch, and everything else unlisted may be sold.
    const auto listed = sellLists.find(std::to_string(itemId));
    if (listed != sellLists.end()) return listed->second != 0;
    return !kLaserGrades.Holds(itemId) || Me::laserSaleStatus;
}

void TakeIconAndActions(BagItemInfo& entry, const Config::Item& item) {
    entry.icon = item.bigIcon;
    // Starts from the configured buttons each time, so a button removed under earlier rules can
    // come back.
    entry.actions = item.actions;
    if (!MayGive(entry.itemId)) std::erase(entry.actions, "give");
    if (!MaySell(entry.itemId)) std::erase(entry.actions, "sell");
}

// Adds to the list and the map together. The caller makes sure that the id has no entry yet: a
// second one would replace the first in the map but leave it in the list.
Shared<BagItemInfo> Append(BagItemInfo info) {
    const auto entry = std::make_shared<BagItemInfo>(std::move(info));
    itemArr.push_back(entry);
    return itemMap[entry->itemId] = entry;
}

void Store(const Piece& piece) {
    if (piece.kindId < ItemId::kServerOffset) return;
    int itemId = piece.kindId - ItemId::kServerOffset;
    // Done before the lookups, so pieces of 3690 and 3699 both use the configuration and the entry
    // of 3684.
    if (kMerged.Holds(itemId)) itemId = kMerged.first;
    const auto item = Config::GetItem(itemId);
    if (!item || IsHidden(itemId) || itemId == kUnlisted) return;

    auto entry = GetItemInfoById(itemId);
    if (!entry) entry = Append({.id = piece.id, .itemId = itemId});
    entry->idArray.push_back(piece.id);
    // Counts of merged pieces add up and stop at the largest int instead of wrapping round to a
    // negative number.
    if (__builtin_add_overflow(entry->count, piece.count, &entry->count))
        entry->count = std::numeric_limits<int>::max();
    // A piece without a description or an expiry leaves what an earlier piece brought.
    if (!piece.special.empty()) entry->special = piece.special;
    if (piece.expires != 0) entry->expires = piece.expires;
    // For a fixed skill that the server lists, this replaces the built-in icon and buttons with
    // the configured ones.
    TakeIconAndActions(*entry, *item);
}

// The first number is the group, the second the order within it; the negated id turns the first
// group round. So 3480 gives {0, -3480} and precedes 3451, then comes 3812 with {1, 3812}, then
// 3700 with {2, 3700}.
std::pair<int, int> DisplayOrder(const Shared<BagItemInfo>& entry) {
    if (kFirstInLine.Holds(entry->itemId)) return {0, -entry->itemId};
    return {entry->itemId == kSecondInLine ? 1 : 2, entry->itemId};
}

// The count is a new total, not a difference. At 0 an entry leaves both containers, except a fixed
// skill, which stays. A new entry goes to the end of the list and has no server ids until the next
// full list.
void SetCount(int itemId, int count) {
    if (const auto entry = GetItemInfoById(itemId)) {
        entry->count = count;
        if (count != 0 || IsFixed(itemId)) return;
        RemoveMapItem(itemId);
        RemoveArrItem(itemId);
    } else if (const auto item = Config::GetItem(itemId)) {
        TakeIconAndActions(*Append({.itemId = itemId, .count = count}), *item);
    }
}

}  // namespace

Shared<BagItemInfo> GetItemInfoById(int itemId) {
    const auto found = itemMap.find(itemId);
    return found == itemMap.end() ? nullptr : found->second;
}

int GetItemCount(int itemId) {
    const auto entry = GetItemInfoById(itemId);
    return entry ? entry->count : 0;
}

int GetItemsLength() { return static_cast<int>(itemArr.size()); }

Shared<BagItemInfo> GetItemInfoByIndex(int index) {
    return index >= 0 && index < GetItemsLength() ? itemArr[index] : nullptr;
}

// The list is a copy, but its entries are the bag's own: writing to one changes the bag.
std::vector<Shared<BagItemInfo>> GetItemArrs() { return itemArr; }

bool IsInPresentLimitItems(int itemId) {
    // The list holds server ids, so the offset is added first, in 64 bits to keep a large id from
    // overflowing.
    return std::ranges::count(permanentList, int64_t{itemId} + ItemId::kServerOffset) > 0;
}

void SetGameData(const MsgGameData& data) {
    // Game data from elsewhere than the hall leaves the rules as they are.
    if (!data.IsHall()) return;
    tradeStatus = data.gdata.tradeStatus;
    permanentList = data.gdata.present_limit_items;
    sellLists = data.gdata.sellLists;
}

void SetPermanentItemData() {
    itemArr.clear();
    itemMap.clear();
    for (const BagItemInfo& fixed : kFixedEntries) Append(fixed);
}

void SetBagInfo(const MsgItemList& list) {
    std::vector<Piece> pieces = list.tabs.at(0).items;
    // The stable sort keeps pieces of one kind in the server's order, so the entry's id is that of
    // the first piece listed. Among merged kinds the lowest comes first.
    std::ranges::stable_sort(pieces, {}, &Piece::kindId);
    SetPermanentItemData();
    for (const Piece& piece : pieces) Store(piece);
    // Sorting starts behind the fixed entries, which SetPermanentItemData has just put at the
    // front; their number must match kFixedEntries.
    std::ranges::sort(itemArr.begin() + std::ssize(kFixedEntries), itemArr.end(), {}, DisplayOrder);
    EventCenter::Trigger(Events::EVT_ITEM_LIST_RECIVE);
}

void ChangeData(const MsgChg& change) {
    if (change.userId != Me::userId || change.itm.empty()) return;
    for (const auto& [itemId, count] : change.itm) {
        if (kWings.Holds(itemId)) {
            // A wing gets no entry here; its change only asks the server for the wing data anew.
            NetSender::GetWingInfo();
        } else if (!IsHidden(itemId)) {
            SetCount(itemId, count);
        }
    }
    // Triggered once, after all the counts are in, so listeners see the finished change.
    EventCenter::Trigger(Events::EVT_BAG_ITEM_CHANGE);
}

void RemoveMapItem(int itemId) { itemMap.erase(itemId); }

void RemoveArrItem(int itemId) {
    const auto found = std::ranges::find_if(itemArr, [&](const auto& entry) { return entry->itemId == itemId; });
    if (found != itemArr.end()) itemArr.erase(found);
}

}  // namespace reef::Bag
